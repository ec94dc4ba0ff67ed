#pragma once

namespace zentrapix {

// The index of skin descriptions (ConfigeManager).
class IConfigeManager {
  public:
    virtual ~IConfigeManager() = default;
    virtual void Initialize() = 0;
};

}  // namespace zentrapix
