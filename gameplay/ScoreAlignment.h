#pragma once

#include <string>
#include <utility>

namespace engine {
class Text;
}

namespace zentrapix {

// Two score texts shown one above the other in a centred column line up on their first digit when
// the shorter one carries two spaces for every character it lacks (a space is about half a digit
// wide). Equal lengths stay as they are: "95" beside "1200" becomes "95    ".
std::pair<std::string, std::string> AlignScores(std::string first, std::string second);

// The same on two labels, in place; a missing label leaves the other as it is.
void AlignScoreTexts(engine::Text* first, engine::Text* second);

}  // namespace zentrapix
