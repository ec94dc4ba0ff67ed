#pragma once

namespace zentrapix {

// The analytics and crash-report services (ThirdSDK).
class IThirdSDK {
  public:
    virtual ~IThirdSDK() = default;
    virtual void Init() = 0;
    // The app went to the background / came back.
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

}  // namespace zentrapix
