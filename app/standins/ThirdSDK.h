#pragma once

#include <string>
#include <vector>

#include "app/services/IThirdSDK.h"

namespace zentrapix::standins {

// Stands in for the analytics and crash services: remembers what it was told ("Init", "OnPause",
// "OnResume"), in order.
class ThirdSDK final : public IThirdSDK {
  public:
    void Init() override { calls.emplace_back("Init"); }
    void OnPause() override { calls.emplace_back("OnPause"); }
    void OnResume() override { calls.emplace_back("OnResume"); }

    std::vector<std::string> calls;
};

}  // namespace zentrapix::standins
