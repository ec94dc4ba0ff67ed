#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {

class Component;
class Scene;

// A scene object with a rectangle transform. Parents own their children; components belong to
// their node. Lifecycle calls reach components only while the node is attached to a loaded scene.
class Node : public Object {
  public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    // --- identity and tree --------------------------------------------------------------------
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // The parent node, or null for a scene's root objects and detached nodes.
    Node* Parent() const;
    Scene* GetScene() const { return m_Scene; }
    size_t ChildCount() const { return m_Children.size(); }
    Node* Child(size_t index) const { return index < m_Children.size() ? m_Children[index].get() : nullptr; }

    Node& AddChild(std::string name);
    Node& AddChild(std::unique_ptr<Node> child);
    // Moves this node under newParent (null: a root object of the same scene). With
    // worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Node* newParent, bool worldPositionStays = true);
    // Takes the node out of its parent; ownership passes to the caller. No lifecycle calls are made
    // on the detached tree other than the deactivation.
    std::unique_ptr<Node> Detach();

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingParentCount()) - 1); }

    // "a/b/c" below this node (inactive nodes included).
    Node* Find(std::string_view path) const;
    // The first node of that name anywhere below this node, depth first.
    Node* FindInDescendants(std::string_view name) const;
    // Path from the scene root, "Canvas/Panel/Button".
    std::string Path() const;
    bool IsDescendantOf(const Node* ancestor) const;

    // --- activation ---------------------------------------------------------------------------
    void SetActive(bool active);
    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    bool IsDestroying() const { return m_Destroying; }

    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    void SetLayerRecursively(int layer);

    // --- rectangle transform (y grows upward; positions in layout units) ----------------------
    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Sets the size along both axes whatever the anchors (like sizeDelta with point anchors).
    void SetSize(Vec2 size);

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    float LocalRotation() const { return m_Rotation; }  // degrees about z
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;  // world
    void SetPosition(Vec3 p);
    float Rotation() const;  // world, degrees
    void SetRotation(float degrees);
    Vec2 LossyScale() const;

    // The rectangle in this node's own space (pivot at the origin).
    Rect LocalRect() const;
    const Affine2D& LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    // Changes whenever this node's world transform or rectangle has been recomputed.
    uint64_t TransformVersion() const {
        UpdateWorldCache();
        return m_Version;
    }

    // --- components ---------------------------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy && m_Scene)
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (const auto& child : m_Children) {
            if (!includeInactive && !child->m_ActiveSelf)
                continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectComponents<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->Parent())
            if (auto* t = n->GetComponent<T>())
                return t;
        return nullptr;
    }
    size_t ComponentCount() const { return m_Components.size(); }
    Component* ComponentAt(size_t i) const {
        return i < m_Components.size() ? m_Components[i].get() : nullptr;
    }

  private:
    friend class Scene;
    friend class Engine;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    size_t SiblingParentCount() const;
    std::vector<std::unique_ptr<Node>>& SiblingList() const;
    void SetSceneRecursive(Scene* scene);
    void RefreshActiveInHierarchy();
    void MarkTransformDirty();
    Vec2 ParentSize() const;
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    void UpdateWorldCache() const {
        if (m_WorldDirty)
            RecomputeWorld();
    }
    void RecomputeWorld() const;
    // Runs OnDisable and OnDestroy below this node and drops its components; children first.
    void TearDown();
    void RemoveComponent(Component* component);
    template <class T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_ActiveSelf)
            return;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        for (const auto& child : m_Children)
            child->CollectComponents<T>(out, includeInactive);
    }

    std::string m_Name;
    Node* m_Parent = nullptr;
    Scene* m_Scene = nullptr;
    bool m_IsSceneRoot = false;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroying = false;
    int m_Layer = Layer::Default;

    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_AnchoredPosition{};
    Vec2 m_SizeDelta{100, 100};
    float m_LocalZ = 0;
    float m_Rotation = 0;
    Vec3 m_Scale = Vec3::One();

    mutable bool m_WorldDirty = true;
    mutable Affine2D m_LocalToWorld;
    mutable Vec2 m_RectSize;
    mutable uint64_t m_Version = 0;
};

}  // namespace engine
