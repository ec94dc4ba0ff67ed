/*
 * Joins the place and nature of a template fault into one line, which two thin wrappers send to
 * the log as an error or a warning.
 */
#include "engine/templates/TemplateDiagnostics.h"

#include "engine/app/Log.h"

namespace engine {

std::string DescribeTemplateIssue(std::string_view templatePath, std::string_view nodePath,
                                  std::string_view field, std::string_view problem) {
    std::string line = "Template '";
    line.append(templatePath).append("'");
    // An empty node path or field leaves its part out, so a call with both empty gives just
    // "Template 'X': problem".
    if (!nodePath.empty())
        line.append(", node '").append(nodePath).append("'");
    if (!field.empty())
        line.append(", field '").append(field).append("'");
    line.append(": ").append(problem);
    return line;
}

void ReportTemplateError(std::string_view templatePath, std::string_view nodePath, std::string_view field,
                         std::string_view problem) {
    Log::Error(DescribeTemplateIssue(templatePath, nodePath, field, problem));
}

void ReportTemplateWarning(std::string_view templatePath, std::string_view nodePath, std::string_view field,
                           std::string_view problem) {
    Log::Warning(DescribeTemplateIssue(templatePath, nodePath, field, problem));
}

}  // namespace engine
