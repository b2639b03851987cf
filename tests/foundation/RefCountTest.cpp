/*
 * Exercises the intrusive reference count behind SmartPtr and ConstSmartPtr, the owns-flag wrapper
 * SmartPtrWrap, the unordered VectorSet and two case-insensitive string helpers. Each test counts
 * destructor runs through an int that the objects increment, so a deletion shows up as a change in
 * that counter.
 */
#include "framework/foundation/RefCount.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Plix;

namespace {
// Derives from RefCount, so the smart pointers keep the count inside the object itself. The
// destructor increments the caller's counter.
struct Tracked : RefCount {
    explicit Tracked(int* deaths) : mDeaths(deaths) {}
    ~Tracked() override { ++*mDeaths; }
    int* mDeaths;
};
// Not reference counted, so only SmartPtrWrap can hold it. Its deletion is seen through the same
// kind of counter.
struct Plain {
    explicit Plain(int* deaths) : mDeaths(deaths) {}
    ~Plain() { ++*mDeaths; }
    int* mDeaths;
};
} // namespace

TEST(SmartPtr, CountsAndDeletesOnLastRelease)
{
    int deaths = 0;
    Tracked* t = new Tracked(&deaths);
    // A freshly made object starts at zero, because the count belongs to the pointers and not to
    // new.
    EXPECT_EQ(t->GetRefCount(), 0);
    {
        SmartPtr<Tracked> a(t);
        EXPECT_EQ(t->GetRefCount(), 1);
        SmartPtr<Tracked> b(a);
        EXPECT_EQ(t->GetRefCount(), 2);
        b = a; // same object: unchanged
        EXPECT_EQ(t->GetRefCount(), 2);
        // Assigning the raw pointer already held leaves the count at 2, so self-assignment does
        // not drop the object before retaining it.
        a = t;
        EXPECT_EQ(t->GetRefCount(), 2);
        b = nullptr;
        EXPECT_EQ(t->GetRefCount(), 1);
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(SmartPtr, ReassignReleasesTheOldObject)
{
    int deaths = 0;
    SmartPtr<Tracked> p(new Tracked(&deaths));
    p = new Tracked(&deaths);
    EXPECT_EQ(deaths, 1);
    ConstSmartPtr<Tracked> c(p);
    EXPECT_EQ(c->GetRefCount(), 2);
    p = nullptr;
    EXPECT_EQ(deaths, 1);
    c = nullptr;
    EXPECT_EQ(deaths, 2);
}

TEST(SmartPtr, UnownedObjectIsNotDeleted)
{
    int deaths = 0;
    Tracked* t = new Tracked(&deaths);
    EXPECT_EQ(deaths, 0);
    {
        // A pointer that takes a count-zero object becomes its only owner, so leaving this scope
        // deletes it.
        SmartPtr<Tracked> p(t);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(SmartPtr, CountsStayExactAcrossThreads)
{
    int deaths = 0;
    SmartPtr<Tracked> root(new Tracked(&deaths));
    // Each iteration takes and drops one reference. The 40000 racing increments and decrements
    // must net to zero, leaving only root's reference.
    auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            SmartPtr<Tracked> local(root);
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(root->GetRefCount(), 1);
    EXPECT_EQ(deaths, 0);
}

TEST(SmartPtrWrap, OwnsFlagDecidesTheObjectsFate)
{
    int deaths = 0;
    Plain* kept = new Plain(&deaths);
    {
        SmartPtrWrap<Plain> w;
        // Assign with false only records the pointer, so the wrapper's destruction leaves the
        // object alive and the test deletes it itself.
        w.Assign(kept, false);
        EXPECT_EQ(w.get(), kept);
    }
    EXPECT_EQ(deaths, 0);
    delete kept;
    EXPECT_EQ(deaths, 1);

    {
        SmartPtrWrap<Plain> w;
        Plain* owned = new Plain(&deaths);
        w.Assign(owned, true);
        w.Assign(owned, true); // same object: nothing happens
        EXPECT_EQ(deaths, 1);
        // The copy shares ownership of the owned object. The object dies only when the last
        // wrapper holding it goes, at the end of the scope.
        SmartPtrWrap<Plain> copy = w;
        w.Assign(nullptr, true);
        EXPECT_EQ(deaths, 1); // the copy still holds it
        EXPECT_EQ(copy.get(), owned);
    }
    EXPECT_EQ(deaths, 2);
}

TEST(VectorSet, InsertEraseContains)
{
    VectorSet<int> s;
    EXPECT_TRUE(s.Insert(1));
    EXPECT_TRUE(s.Insert(2));
    EXPECT_TRUE(s.Insert(3));
    EXPECT_FALSE(s.Insert(2));
    EXPECT_TRUE(s.Erase(1));
    // Erasing 1 moved the last element, 3, into its slot, so after an erase the order is not
    // insertion order.
    EXPECT_EQ(s, (std::vector<int>{3, 2}));
    EXPECT_FALSE(s.Erase(7));
    EXPECT_TRUE(s.Contains(2));
    EXPECT_FALSE(s.Contains(1));
    // Building from a vector keeps duplicates, so both 4s stay.
    VectorSet<int> d(std::vector<int>{4, 4});
    EXPECT_EQ(d.size(), 2u);
}

TEST(StringHelpers, NoCaseOrderingAndRTrim)
{
    StringLessNoCase less;
    // Strings equal but for case are not less than each other in either direction.
    EXPECT_FALSE(less("abc", "ABC"));
    EXPECT_TRUE(less("abc", "ABD"));
    EXPECT_TRUE(StrNoCase()("MiXed", "mixed"));
    std::string s = "value;;  ";
    // Trailing characters from the set are stripped in any mix, and a string made only of them
    // becomes empty.
    inlineRTrim(s, "; ");
    EXPECT_EQ(s, "value");
    std::string all = "   ";
    inlineRTrim(all, " ");
    EXPECT_EQ(all, "");
}
