#pragma once

#include <string_view>

#include "engine/input/Key.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Interfaces a component implements to receive input from the EventSystem. An event goes to the
// nearest node, from the raycast target up through its ancestors, with an active and enabled
// component implementing the interface for it: a button's label is hit, the button handles it.

class IPointerDownHandler {
  public:
    virtual void OnPointerDown(const PointerEventData& event) = 0;

  protected:
    ~IPointerDownHandler() = default;
};

// Sent to the node that took the press, wherever the pointer is released.
class IPointerUpHandler {
  public:
    virtual void OnPointerUp(const PointerEventData& event) = 0;

  protected:
    ~IPointerUpHandler() = default;
};

// A press and a release on the same handler (not cancelled by a drag that went elsewhere).
class IPointerClickHandler {
  public:
    virtual void OnPointerClick(const PointerEventData& event) = 0;

  protected:
    ~IPointerClickHandler() = default;
};

// Sent at the press to the node that would receive a drag, before any drag starts (to stop a
// scroll view's inertia, say).
class IInitializePotentialDragHandler {
  public:
    virtual void OnInitializePotentialDrag(const PointerEventData& event) = 0;

  protected:
    ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
  public:
    virtual void OnBeginDrag(const PointerEventData& event) = 0;

  protected:
    ~IBeginDragHandler() = default;
};

// The node that receives a drag is the nearest one with an IDragHandler; it also gets the begin and
// end calls when it implements those.
class IDragHandler {
  public:
    virtual void OnDrag(const PointerEventData& event) = 0;

  protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
  public:
    virtual void OnEndDrag(const PointerEventData& event) = 0;

  protected:
    ~IEndDragHandler() = default;
};

// The mouse wheel over the target.
class IScrollHandler {
  public:
    virtual void OnScroll(const PointerEventData& event) = 0;

  protected:
    ~IScrollHandler() = default;
};

// Selection follows presses: pressing a node selects its nearest ISelectHandler (deselecting the
// previous one); pressing anything else, or nothing, deselects.
class ISelectHandler {
  public:
    virtual void OnSelect() = 0;

  protected:
    ~ISelectHandler() = default;
};

class IDeselectHandler {
  public:
    virtual void OnDeselect() = 0;

  protected:
    ~IDeselectHandler() = default;
};

// Keys and text go to the selected node, in the order they were typed among the pointer events.
class ITextInputHandler {
  public:
    virtual void OnKeyDown(Key key) = 0;
    // Committed text (typed, or pasted), UTF-8.
    virtual void OnTextInput(std::string_view text) = 0;
    // The IME's text still being composed (empty when the composition ends).
    virtual void OnComposition(std::string_view text) = 0;

  protected:
    ~ITextInputHandler() = default;
};

}  // namespace engine
