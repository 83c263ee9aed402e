/*
 * Walks and edits a tree of path segments, one level per segment, starting from an unnamed root.
 * Insert, StartsWith and Remove cut the path with Split and step down by hash, then by text, while
 * a flag on the last node marks a stored path. Nodes come from TakeNode and go back through
 * ReleaseNode, which resets them, so TakeNode only has to set the segment.
 */
#include "orvane/Utils/PathTrie.h"

namespace orvane {

namespace {

constexpr std::size_t kPoolCapacity = 10000;

// Built on first use, inside the first trie's constructor, so it outlives even a static trie whose
// destructor still returns nodes.
std::vector<std::unique_ptr<PathTrie::Node>>& NodePool() {
    static std::vector<std::unique_ptr<PathTrie::Node>> pool = [] {
        std::vector<std::unique_ptr<PathTrie::Node>> nodes;
        nodes.reserve(10);
        return nodes;
    }();
    return pool;
}

} // namespace

PathTrie::Node* PathTrie::Node::Find(std::int32_t hash, std::string_view segment) const {
    auto [first, last] = _children.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (it->second->_segment == segment) return it->second.get();
    return nullptr;
}

PathTrie::PathTrie() : _root(TakeNode({})) {}

// The root goes back last, since Clear walks down from it.
PathTrie::~PathTrie() {
    Clear();
    ReleaseNode(std::move(_root));
}

std::size_t PathTrie::PooledNodeCount() {
    return NodePool().size();
}

std::unique_ptr<PathTrie::Node> PathTrie::TakeNode(std::string_view segment) {
    auto& pool = NodePool();
    std::unique_ptr<Node> node;
    if (pool.empty()) {
        node = std::make_unique<Node>(false);
    } else {
        node = std::move(pool.back());
        pool.pop_back();
    }
    node->_segment.assign(segment);
    return node;
}

void PathTrie::ReleaseNode(std::unique_ptr<Node> node) {
    auto& pool = NodePool();
    // With a full pool the node is simply destroyed on return.
    if (pool.size() >= kPoolCapacity) return;
    node->IsEndOfWord = false;
    node->_segment.clear();
    node->_children.clear();
    pool.push_back(std::move(node));
}

std::int32_t PathTrie::GetSubstringHashCode(std::string_view input, std::size_t startIndex,
                                            std::size_t length) {
    std::uint32_t h = 0;
    for (std::size_t i = startIndex; i < startIndex + length; ++i) {
        const std::uint32_t c = static_cast<unsigned char>(input[i]);
        // Unsigned arithmetic wraps on overflow, where signed would be undefined. "ab" gives 97 *
        // 65537 = 6357089, then 6357089 * 31 + 98 * 65537 = 203492385.
        h = h * 31u + (c + c * 65536u);
    }
    return static_cast<std::int32_t>(h);
}

std::vector<std::string_view> PathTrie::Split(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (path[i] == '/') {
            segments.push_back(path.substr(begin, i - begin));
            begin = i + 1;
        }
    // Segments are views into the path's own characters, so they must not outlive it.
    if (begin < path.size()) segments.push_back(path.substr(begin));
    return segments;
}

void PathTrie::Insert(std::string_view path) {
    Node* node = _root.get();
    for (std::string_view segment : Split(path)) {
        const std::int32_t hash = GetSubstringHashCode(segment);
        Node* child = node->Find(hash, segment);
        if (!child) {
            auto added = TakeNode(segment);
            child = added.get();
            node->_children.emplace(hash, std::move(added));
        }
        node = child;
    }
    node->IsEndOfWord = true;
}

bool PathTrie::StartsWith(std::string_view path) const {
    const Node* node = _root.get();
    for (std::string_view segment : Split(path)) {
        node = node->Find(GetSubstringHashCode(segment), segment);
        if (!node) return false;
    }
    return true;
}

void PathTrie::Remove(std::string_view path) {
    const std::vector<std::string_view> split = Split(path);
    if (split.empty()) {
        _root->IsEndOfWord = false;
        return;
    }
    Remove(*_root, split, 0);
}

// Unmarks the path at its last segment, then prunes on the way back up. False means the path was
// not stored, and callers above then leave their nodes alone.
bool PathTrie::Remove(Node& node, const std::vector<std::string_view>& split, std::size_t index) {
    const std::int32_t hash = GetSubstringHashCode(split[index]);
    Node* child = node.Find(hash, split[index]);
    if (!child) return false;
    if (index + 1 < split.size()) {
        if (!Remove(*child, split, index + 1)) return false;
    } else {
        // With only "a/b" stored, removing "a" stops here because "a" is just a step on the way.
        if (!child->IsEndOfWord) return false;
        child->IsEndOfWord = false;
    }
    // A node stays while it has children or ends another path: with "a" and "a/b" stored, removing
    // "a/b" drops "b" but keeps "a".
    if (!child->_children.empty() || child->IsEndOfWord) return true;
    auto [first, last] = node._children.equal_range(hash);
    // Colliding segments share the hash, so the entry is picked by node identity.
    for (auto it = first; it != last; ++it)
        if (it->second.get() == child) {
            std::unique_ptr<Node> released = std::move(it->second);
            node._children.erase(it);
            ReleaseNode(std::move(released));
            break;
        }
    return true;
}

void PathTrie::Clear() {
    ClearNode(*_root);
}

void PathTrie::ClearNode(Node& node) {
    for (auto& [hash, child] : node._children) {
        ClearNode(*child);
        // Leaves a null pointer in the map until the clear below, so nothing may look up children
        // in between.
        ReleaseNode(std::move(child));
    }
    node._children.clear();
    node.IsEndOfWord = false;
}

} // namespace orvane
