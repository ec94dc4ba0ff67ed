/*
 * Keeps the node tree, its activation state and its rectangle transforms consistent. Tree changes
 * pass the scene pointer down, mark transforms dirty and then let RefreshActiveInHierarchy send
 * enable and disable calls to components. Transform setters only store values and mark the subtree
 * dirty; the getters recompute on demand, parent before child. Callbacks can change the tree while
 * it is being walked, so the activation code rereads its state after them.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

Node::Node(std::string name) : m_Name(std::move(name)) {}

Node::~Node() {
    // Children go first so that components can still reach their parents while torn down.
    m_Children.clear();
    m_Components.clear();
}

// Hides the scene's internal root, so root objects appear parentless. Code here that needs the
// real link, such as the transform math, uses m_Parent instead.
Node* Node::Parent() const {
    return m_Parent && !m_Parent->m_IsSceneRoot ? m_Parent : nullptr;
}

Node& Node::AddChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

// Takes ownership of a non-null node that has no parent. Activation is refreshed last because it
// may run component callbacks, which should already see the new parent, scene and transform.
Node& Node::AddChild(std::unique_ptr<Node> child) {
    assert(child && !child->m_Parent);
    Node& ref = *child;
    child->m_Parent = this;
    m_Children.push_back(std::move(child));
    ref.SetSceneRecursive(m_Scene);
    ref.MarkTransformDirty();
    ref.RefreshActiveInHierarchy();
    return ref;
}

// Returns null if there is no parent. The deactivation runs before the scene pointer is cleared,
// so disable callbacks can still reach the scene, while the local pointer keeps the node alive.
std::unique_ptr<Node> Node::Detach() {
    if (!m_Parent)
        return nullptr;
    auto& list = m_Parent->m_Children;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    list.erase(it);
    m_Parent = nullptr;
    RefreshActiveInHierarchy();
    SetSceneRecursive(nullptr);
    MarkTransformDirty();
    return self;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    Node* target = newParent;
    if (!target) {
        if (!m_Scene)
            return;
        target = &m_Scene->Root();
    }
    // Does nothing if the parent would not change, or if the move would put the node below itself
    // and form a cycle.
    if (target == m_Parent || target == this || target->IsDescendantOf(this))
        return;
    if (!m_Parent)
        return;  // a detached node is owned by its holder, not by a tree
    // Read before the move; afterwards these getters would compute from the new parent.
    const Vec3 worldPos = Position();
    const float worldRot = Rotation();
    const Vec2 worldScale = LossyScale();
    // Move ownership directly so that a move between two active parents makes no lifecycle calls.
    auto& list = m_Parent->m_Children;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    list.erase(it);
    m_Parent = target;
    target->m_Children.push_back(std::move(self));
    SetSceneRecursive(target->m_Scene);
    MarkTransformDirty();
    RefreshActiveInHierarchy();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Local scale is the wanted world scale divided by the parent's: world 2 under a parent at
        // 4 gives 0.5. A parent scale of 0 gives 0 instead of a division by zero.
        const Vec2 parentScale = Parent() ? Parent()->LossyScale() : Vec2{1, 1};
        SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0, m_Scale.z});
    }
}

std::vector<std::unique_ptr<Node>>& Node::SiblingList() const {
    return m_Parent->m_Children;
}

// Gives 1 without a parent, so SetAsLastSibling asks for index 0, which SetSiblingIndex then
// ignores.
size_t Node::SiblingParentCount() const {
    return m_Parent ? m_Parent->m_Children.size() : 1;
}

int Node::SiblingIndex() const {
    if (!m_Parent)
        return 0;
    const auto& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

// The index is the final position, clamped to the list. Moving A to 2 in [A, B, C, D] first leaves
// [B, C, D], then inserts to give [B, C, A, D].
void Node::SetSiblingIndex(int index) {
    if (!m_Parent)
        return;
    auto& list = SiblingList();
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to)
        return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

// Consumes one path segment per turn: "a/b" looks for child "a", then for "b" below it. An empty
// path returns this node. Empty and "." segments are skipped, so a leading slash still starts
// here, and ".." above a root object gives null. Among children of the same name the first wins.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        const Node* next = nullptr;
        if (part == "..") {
            next = current->Parent();
        } else {
            for (const auto& child : current->m_Children)
                if (child->m_Name == part) {
                    next = child.get();
                    break;
                }
        }
        current = next;
    }
    return const_cast<Node*>(current);
}

// Tests each child before its descendants and finishes that branch before the next sibling. This
// node's own name is not tested.
Node* Node::FindInDescendants(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (child->m_Name == name)
            return child.get();
        if (Node* found = child->FindInDescendants(name))
            return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    if (m_IsSceneRoot)
        return "";
    const Node* parent = Parent();
    return parent ? parent->Path() + "/" + m_Name : m_Name;
}

// Follows m_Parent, so the scene root counts as an ancestor. A node is not its own descendant.
bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* n = m_Parent; n; n = n->m_Parent)
        if (n == ancestor)
            return true;
    return false;
}

// Below an inactive parent this only records the flag; the components hear of it when the parent
// becomes active.
void Node::SetActive(bool active) {
    if (m_ActiveSelf == active)
        return;
    m_ActiveSelf = active;
    RefreshActiveInHierarchy();
}

void Node::SetLayerRecursively(int layer) {
    m_Layer = layer;
    for (auto& child : m_Children)
        child->SetLayerRecursively(layer);
}

void Node::SetSceneRecursive(Scene* scene) {
    m_Scene = scene;
    for (auto& child : m_Children)
        child->SetSceneRecursive(scene);
}

// A node is active when its own flag is set, its parent is active and it is not being destroyed.
// The scene root takes the scene's loaded state in place of a parent, and a detached node has
// nothing to make it active. When the result is unchanged the walk stops here, since the children
// depend only on this value and their own flags.
void Node::RefreshActiveInHierarchy() {
    bool parentActive = false;
    if (m_IsSceneRoot) {
        parentActive = m_Scene && m_Scene->IsLoaded();
    } else if (m_Parent) {
        parentActive = m_Parent->m_ActiveInHierarchy;
    }
    const bool now = m_ActiveSelf && parentActive && !m_Destroying;
    if (now == m_ActiveInHierarchy)
        return;
    // Stored before any callback, so that callbacks read the new state and a nested refresh
    // compares against it.
    m_ActiveInHierarchy = now;
    // Components may add or remove siblings and children from their callbacks: walk by index.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (now) {
            c->EnsureAwake();
            // The flag is read again in case EnsureAwake led to this node being deactivated.
            if (m_ActiveInHierarchy && c->m_Enabled)
                c->DeliverEnable();
        } else {
            c->DeliverDisable();
        }
        if (m_ActiveInHierarchy != now)
            return;  // a callback flipped activation again; it handled the rest
    }
    // Callbacks may move children elsewhere (a service taking itself out of the scene): walk a
    // snapshot, and refresh only those still here.
    std::vector<Handle<Node>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children)
        children.emplace_back(child.get());
    // A child destroyed by a callback gives null, and one moved away has another parent; both are
    // skipped.
    for (const auto& child : children)
        if (Node* c = child.Get(); c && c->m_Parent == this)
            c->RefreshActiveInHierarchy();
}

// The component is linked and stored before it wakes, so it can already find its node and its
// sibling components. On an inactive node no call is made until RefreshActiveInHierarchy activates
// it.
void Node::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_Node = this;
    m_Components.push_back(std::move(component));
    if (m_ActiveInHierarchy) {
        c->EnsureAwake();
        if (c->m_Enabled && m_ActiveInHierarchy)
            c->DeliverEnable();
    }
}

// Frees the component without any lifecycle call, so FlushDestroys delivers OnDestroy first. An
// unknown pointer is ignored.
void Node::RemoveComponent(Component* component) {
    auto it = std::find_if(m_Components.begin(), m_Components.end(),
                           [component](const auto& p) { return p.get() == component; });
    if (it != m_Components.end())
        m_Components.erase(it);
}

// Disables this node's components, tears down the children, then delivers destroy to its own
// components, so children get OnDestroy before their parent. Nothing is freed here. m_Destroying
// keeps a callback from activating the node again, and with the active flag already cleared a
// later Detach sends no second disable.
void Node::TearDown() {
    m_Destroying = true;
    if (m_ActiveInHierarchy) {
        m_ActiveInHierarchy = false;
        for (size_t i = 0; i < m_Components.size(); ++i)
            m_Components[i]->DeliverDisable();
    }
    for (size_t i = 0; i < m_Children.size(); ++i)
        m_Children[i]->TearDown();
    for (size_t i = 0; i < m_Components.size(); ++i)
        m_Components[i]->DeliverDestroy();
}

// --- rectangle transform ------------------------------------------------------------------------

void Node::MarkTransformDirty() {
    // A dirty node's subtree is dirty already: a child is only cleaned after its parent.
    if (m_WorldDirty)
        return;
    m_WorldDirty = true;
    for (auto& child : m_Children)
        child->MarkTransformDirty();
}

void Node::SetAnchorMin(Vec2 v) {
    m_AnchorMin = v;
    MarkTransformDirty();
}
void Node::SetAnchorMax(Vec2 v) {
    m_AnchorMax = v;
    MarkTransformDirty();
}
void Node::SetAnchors(Vec2 min, Vec2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    MarkTransformDirty();
}
void Node::SetPivot(Vec2 v) {
    m_Pivot = v;
    MarkTransformDirty();
}
// An unchanged value returns early, which spares the whole subtree a recompute.
void Node::SetAnchoredPosition(Vec2 v) {
    if (v == m_AnchoredPosition)
        return;
    m_AnchoredPosition = v;
    MarkTransformDirty();
}
void Node::SetSizeDelta(Vec2 v) {
    if (v == m_SizeDelta)
        return;
    m_SizeDelta = v;
    MarkTransformDirty();
}
// Solves the size formula of RecomputeWorld for sizeDelta. With anchors 0 to 1 in a parent 200
// wide, a width of 150 stores 150 - 200 = -50; with equal anchors the delta is the size itself. A
// stretched node still follows later changes of the parent's size.
void Node::SetSize(Vec2 size) {
    const Vec2 parent = ParentSize();
    SetSizeDelta({size.x - (m_AnchorMax.x - m_AnchorMin.x) * parent.x,
                  size.y - (m_AnchorMax.y - m_AnchorMin.y) * parent.y});
}

Vec2 Node::ParentSize() const {
    if (!m_Parent)
        return {};
    // m_RectSize is a cached value and may be stale until this call.
    m_Parent->UpdateWorldCache();
    return m_Parent->m_RectSize;
}

Rect Node::ParentRect() const {
    if (!m_Parent)
        return {};
    return m_Parent->LocalRect();
}

// Finds the point, in the parent's space, from which the anchored position is measured. For a
// parent 200 wide with pivot 0.5, the rectangle starts at -100; anchors 0.25 and 0.75 lie at -50
// and 50, and a pivot of 0.5 picks 0 between them.
Vec2 Node::AnchorReference() const {
    const Rect pr = ParentRect();
    const Vec2 minPt{pr.x + m_AnchorMin.x * pr.width, pr.y + m_AnchorMin.y * pr.height};
    const Vec2 maxPt{pr.x + m_AnchorMax.x * pr.width, pr.y + m_AnchorMax.y * pr.height};
    return minPt + Vec2::Scale(maxPt - minPt, m_Pivot);
}

Vec3 Node::LocalPosition() const {
    return Vec3(AnchorReference() + m_AnchoredPosition, m_LocalZ);
}

// The inverse of LocalPosition. Depth is kept outside the 2D matrix, so changing it alone marks
// nothing dirty.
void Node::SetLocalPosition(Vec3 p) {
    m_LocalZ = p.z;
    SetAnchoredPosition(p.xy() - AnchorReference());
}

void Node::SetLocalRotation(float degrees) {
    if (degrees == m_Rotation)
        return;
    m_Rotation = degrees;
    MarkTransformDirty();
}

void Node::SetLocalScale(Vec3 s) {
    if (s == m_Scale)
        return;
    m_Scale = s;
    MarkTransformDirty();
}

// Brings the parent up to date first, which keeps the rule that a clean node has no dirty
// ancestor; MarkTransformDirty relies on it to stop early. Example: a parent 200 wide with pivot
// 0.5 gives parentMin -100; anchors 0 to 1 with sizeDelta -20 give width 180, and pivot 0.5 puts
// the translation at -100 + 200 * 0.5 = 0.
void Node::RecomputeWorld() const {
    Vec2 parentSize{}, parentMin{};
    if (m_Parent) {
        m_Parent->UpdateWorldCache();
        parentSize = m_Parent->m_RectSize;
        parentMin = -Vec2::Scale(m_Parent->m_Pivot, parentSize);
    }
    m_RectSize = {(m_AnchorMax.x - m_AnchorMin.x) * parentSize.x + m_SizeDelta.x,
                  (m_AnchorMax.y - m_AnchorMin.y) * parentSize.y + m_SizeDelta.y};
    const Vec2 anchorMin = parentMin + Vec2::Scale(m_AnchorMin, parentSize);
    const Vec2 anchorMax = parentMin + Vec2::Scale(m_AnchorMax, parentSize);
    const Vec2 translation = anchorMin + Vec2::Scale(anchorMax - anchorMin, m_Pivot) + m_AnchoredPosition;
    // Without rotation the matrix is just scale and translation, so it is filled in directly.
    const Affine2D local = m_Rotation == 0
                               ? Affine2D{m_Scale.x, 0, 0, m_Scale.y, translation.x, translation.y}
                               : Affine2D::Trs(translation, m_Rotation, {m_Scale.x, m_Scale.y});
    m_LocalToWorld = m_Parent ? m_Parent->m_LocalToWorld * local : local;
    m_WorldDirty = false;
    ++m_Version;
}

// The reference points into the cache, so a later recompute changes the matrix a caller still
// holds.
const Affine2D& Node::LocalToWorld() const {
    UpdateWorldCache();
    return m_LocalToWorld;
}

Rect Node::LocalRect() const {
    UpdateWorldCache();
    return {-m_Pivot.x * m_RectSize.x, -m_Pivot.y * m_RectSize.y, m_RectSize.x, m_RectSize.y};
}

// The local origin is the pivot, so this is the pivot's world position. The z value is this node's
// own and is not summed over its parents.
Vec3 Node::Position() const {
    return Vec3(LocalToWorld().Apply({0, 0}), m_LocalZ);
}

// Converts x and y into the parent's space, while z is stored as given.
void Node::SetPosition(Vec3 p) {
    const Vec2 local = m_Parent ? m_Parent->WorldToLocal().Apply(p.xy()) : p.xy();
    SetLocalPosition(Vec3(local, p.z));
}

float Node::Rotation() const {
    return LocalToWorld().RotationDegrees();
}

// World rotation includes the parent's, so that part is taken off: 90 degrees under a parent at 30
// stores 60.
void Node::SetRotation(float degrees) {
    const float parentRotation = m_Parent ? m_Parent->Rotation() : 0.f;
    SetLocalRotation(degrees - parentRotation);
}

Vec2 Node::LossyScale() const {
    const Affine2D& m = LocalToWorld();
    return {m.ScaleX(), m.ScaleY()};
}

}  // namespace engine
