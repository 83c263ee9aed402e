/*
 * Checks a store of slash-separated paths, mainly through prefix queries: a test inserts or
 * removes paths, then asks which prefixes still answer. A query goes by whole segments, so a
 * stored "a/b/c" answers for "a/b" but not for "a/bc". Nodes return to a pool shared between
 * tries, so the pool test uses lower bounds instead of exact totals.
 */
#include "orvane/Utils/PathTrie.h"

#include <gtest/gtest.h>
#include <string>

using orvane::PathTrie;

namespace {

TEST(PathTrieTest, PrefixQueriesGoByWholeSegments) {
    PathTrie trie;
    EXPECT_TRUE(trie.StartsWith("")) << "even when empty";
    trie.Insert("a/b/c");
    for (const char* yes : {"a", "a/b", "a/b/c", "a/", ""})
        EXPECT_TRUE(trie.StartsWith(yes)) << yes;
    for (const char* no : {"a/c", "b", "a/bc", "a/b/c/d", "/a", "a//b"})
        EXPECT_FALSE(trie.StartsWith(no)) << no;
    // An empty segment counts except at the end: "a//b" has three segments, "/" has a single empty
    // one, and "a/" reads as "a".
    trie.Insert("/x");
    trie.Insert("a//b");
    EXPECT_TRUE(trie.StartsWith("/"));
    EXPECT_TRUE(trie.StartsWith("a//b"));
    EXPECT_TRUE(trie.StartsWith("a/"));
}

TEST(PathTrieTest, RemovalKeepsWhatOtherPathsNeed) {
    PathTrie trie;
    trie.Insert("a");
    trie.Insert("a/b");
    trie.Remove("a/b");
    EXPECT_TRUE(trie.StartsWith("a"));
    EXPECT_FALSE(trie.StartsWith("a/b"));
    trie.Remove("a");
    EXPECT_FALSE(trie.StartsWith("a"));

    trie.Insert("a/b/c");
    trie.Remove("a/b");
    EXPECT_TRUE(trie.StartsWith("a/b/c")) << "a/b was never stored";
    trie.Remove("a/x/y");
    EXPECT_TRUE(trie.StartsWith("a/b/c"));

    // Removal reads a path as insertion does.
    trie.Insert("k/");
    trie.Remove("k/");
    EXPECT_FALSE(trie.StartsWith("k"));
}

TEST(PathTrieTest, ClearingReturnsNodesToTheSharedPool) {
    const std::size_t before = PathTrie::PooledNodeCount();
    {
        PathTrie trie;
        trie.Insert("a/b/c");
        trie.Insert("a/d");
        trie.Clear();
        EXPECT_FALSE(trie.StartsWith("a"));
        EXPECT_TRUE(trie.StartsWith(""));
        // The two paths share their first segment, so they take 3 + 1 = 4 segment nodes, which
        // Clear must have handed back.
        EXPECT_GE(PathTrie::PooledNodeCount(), 4u);
        PathTrie other;
        other.Insert("x/y");
        EXPECT_TRUE(other.StartsWith("x/y"));
        EXPECT_FALSE(trie.StartsWith("x"));
    }
    EXPECT_GE(PathTrie::PooledNodeCount(), before);
}

TEST(PathTrieTest, SegmentsWithTheSameHashStayApart) {
    // "Aa" and "BB" share the classic 31-based string hash, and so their segment hash.
    PathTrie trie;
    // 65 * 31 + 97 and 66 * 31 + 66 both give 2112, so only comparing the segment text can keep
    // the two branches apart.
    trie.Insert("Aa/x");
    EXPECT_FALSE(trie.StartsWith("BB"));
    trie.Insert("BB/y");
    EXPECT_TRUE(trie.StartsWith("Aa/x"));
    EXPECT_TRUE(trie.StartsWith("BB/y"));
    EXPECT_FALSE(trie.StartsWith("BB/x"));
    trie.Remove("Aa/x");
    EXPECT_FALSE(trie.StartsWith("Aa"));
    EXPECT_TRUE(trie.StartsWith("BB/y"));
}

} // namespace
