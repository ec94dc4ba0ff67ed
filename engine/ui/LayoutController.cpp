/*
 * Finds the top node of a controller's layout tree and rebuilds the tree when its input stamp
 * differs from the stored one. The stamp used is that of the first enabled controller on the top
 * node, so calls from lower down and LateUpdate share one record.
 */
#include "engine/ui/LayoutController.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
template <class T>
T* FirstEnabled(const Node& node) {
    for (size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* c = dynamic_cast<T*>(node.ComponentAt(i)); c && c->Enabled())
            return c;
    return nullptr;
}
}  // namespace

// An inactive node, or one whose enabled element ignores layout, counts as the top of its own
// tree.
bool LayoutController::IsDrivenByParent(const Node& node) {
    const Node* parent = node.Parent();
    if (!parent || !node.ActiveSelf() || !FirstEnabled<LayoutGroup>(*parent))
        return false;
    const LayoutElement* element = FirstEnabled<LayoutElement>(node);
    return !(element && element->IgnoreLayout());
}

Node& LayoutController::LayoutRoot() const {
    Node* node = &GetNode();
    while (IsDrivenByParent(*node))
        node = node->Parent();
    return *node;
}

bool LayoutController::IsDriver() const {
    return FirstEnabled<LayoutController>(GetNode()) == this && !IsDrivenByParent(GetNode());
}

void LayoutController::UpdateLayout() {
    Node& root = LayoutRoot();
    LayoutController* driver = FirstEnabled<LayoutController>(root);
    if (!driver)
        return;
    if (driver->m_Valid && LayoutRebuilder::InputStamp(root) == driver->m_Stamp)
        return;
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // Taken again because the stamp covers sizes the rebuild writes; the earlier value could cause
    // another rebuild on the next call.
    driver->m_Stamp = LayoutRebuilder::InputStamp(root);
    driver->m_Valid = true;
}

void LayoutController::UpdateLayoutAt(Node& node) {
    if (LayoutController* controller = FirstEnabled<LayoutController>(node))
        controller->UpdateLayout();
}

void LayoutController::LateUpdate() {
    if (IsDriver())
        UpdateLayout();
}

}  // namespace engine
