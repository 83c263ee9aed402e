#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvane {

// "/"-separated paths stored as chains of segments, answering whether a path, by whole
// segments, begins some stored path. Segments are looked up by a 32-bit hash and compared by
// their text, so two segments whose hashes collide stay apart. Nodes are recycled through one
// pool shared by every trie; tries are used from one thread.
class PathTrie {
public:
    class Node {
    public:
        explicit Node(bool isEndOfWord) : IsEndOfWord(isEndOfWord) {}

        bool IsEndOfWord;
        const std::string& Segment() const { return _segment; }
        // Children by segment hash; colliding segments share a hash.
        const std::unordered_multimap<std::int32_t, std::unique_ptr<Node>>& Children() const {
            return _children;
        }

    private:
        friend class PathTrie;
        Node* Find(std::int32_t hash, std::string_view segment) const;

        std::string _segment;
        std::unordered_multimap<std::int32_t, std::unique_ptr<Node>> _children;
    };

    PathTrie();
    ~PathTrie();
    PathTrie(const PathTrie&) = delete;
    PathTrie& operator=(const PathTrie&) = delete;

    // Each "/" ends a segment (possibly empty); the rest after the last "/" is a final segment
    // only when it is not empty: "a/" is "a", "a//b" is "a", "" and "b", "" is no segment at all.
    void Insert(std::string_view path);
    // Whether the path's segments exist as a chain from the root: true for a stored path, for
    // any whole-segment beginning of one, and always for the empty path.
    bool StartsWith(std::string_view path) const;
    // Removes a stored path, read into segments as Insert reads it, releasing nodes no other
    // stored path needs; a path not stored changes nothing.
    void Remove(std::string_view path);
    // Removes every path; only the empty root remains.
    void Clear();

    // Idle nodes in the shared pool (at most 10000).
    static std::size_t PooledNodeCount();

private:
    static std::int32_t GetSubstringHashCode(std::string_view input, std::size_t startIndex,
                                             std::size_t length);
    static std::int32_t GetSubstringHashCode(std::string_view input) {
        return GetSubstringHashCode(input, 0, input.size());
    }
    static std::vector<std::string_view> Split(std::string_view path);
    bool Remove(Node& node, const std::vector<std::string_view>& split, std::size_t index);
    static void ClearNode(Node& node);

    static std::unique_ptr<Node> TakeNode(std::string_view segment);
    static void ReleaseNode(std::unique_ptr<Node> node);

    std::unique_ptr<Node> _root;
};

} // namespace orvane
