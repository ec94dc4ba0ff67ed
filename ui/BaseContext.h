#pragma once

#include <memory>

#include "ui/UIType.h"

namespace zentrapix {

// What the app pushes on the context stack to show a view: the view's descriptor, and in a subclass
// per view the view's arguments. The stack owns a context from its push to its pop.
class BaseContext {
  public:
    explicit BaseContext(const UIType& viewType) : ViewType(viewType) {}
    virtual ~BaseContext() = default;
    BaseContext(const BaseContext&) = delete;
    BaseContext& operator=(const BaseContext&) = delete;

    const UIType& ViewType;
};

using ContextPtr = std::shared_ptr<BaseContext>;

}  // namespace zentrapix
