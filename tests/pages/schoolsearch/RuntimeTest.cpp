/*
 * Exercises the small script runtime behind the school search: exceptions and tracebacks, lists,
 * maps, arrays and companion objects. The fixture gives each test a fresh DVM whose console writes
 * into a vector. Objects are made by dvm.create followed by an init_ call, and raisedBy() catches
 * what a step raises. Positions in lists and arrays start at 1. Tracebacks turn script lines into
 * source lines through tables registered as classes and modules are loaded.
 */
#include <gmock/gmock.h>

#include "pages/schoolsearch/dral/Builtins.h"
#include "pages/schoolsearch/dral/Collections.h"
#include "pages/schoolsearch/dral/Exceptions.h"
#include "pages/schoolsearch/dral/Tuples.h"

namespace vexa::dral {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const Module kEntry{"index.dral", "", "", {{"main_0", 9}}};

// Member order matters: the console's callback writes to printed and the DVM is built on the
// console, so each must exist before the next.
struct Runtime : testing::Test {
  std::vector<std::string> printed;
  Console console{[this](std::string_view line) { printed.emplace_back(line); }};
  DVM dvm{console};

  Ref<DralList> listOf(std::initializer_list<Value> elements) {
    auto list = dvm.create<DralList>()->init_0();
    for (const auto& element : elements) list->add_1(element);
    return list;
  }
};

std::vector<Value> elementsOf(const List& list) {
  std::vector<Value> elements;
  list.forEachIndexed_0([&](int64_t, const Value& element) { elements.push_back(element); });
  return elements;
}

// Runs a step that must raise and takes the script exception out of Packed, its C++ carrier. If
// nothing is raised it throws logic_error, so the test fails there instead of going on with a null
// exception.
Ref<Exception> raisedBy(const Action& step) {
  try {
    step();
  } catch (const Packed& packed) {
    EXPECT_EQ(packed.what(), packed.e->toString_0());
    return packed.e;
  }
  throw std::logic_error("nothing was raised");
}

TEST_F(Runtime, MapsAScriptLineToTheLastPairAtOrBeforeIt) {
  const int table[] = {10, 3, 20, 7, 30, 5};
  for (const auto& [line, source] :
       {std::pair{9, 0}, {10, 3}, {19, 3}, {20, 7}, {29, 7}, {30, 5}, {999, 5}}) {
    EXPECT_EQ(DVM::locateLineNumber(line, table), source) << line;
  }
  EXPECT_EQ(DVM::locateLineNumber(1, {}), 0);
}

TEST_F(Runtime, NamesClassesAndCompanionsAndLoadsSuperclassesAndSingletons) {
  EXPECT_EQ(DralList::kClass.globalName(), "_dral_collections_DralList_");
  EXPECT_EQ(MathDral::kModule.globalName(), "_dral_math_Math_Dral_");
  EXPECT_EQ(kEntry.globalName(), "__index_Dral_");
  EXPECT_EQ(UnitDral::kModule.path(), "dral.UnitDral");

  const auto exception = dvm.create<NumberFormatException>()->init_0();
  EXPECT_TRUE(exception->runtimeClass().isKindOf(IllegalArgumentException::kClass));
  EXPECT_FALSE(exception->runtimeClass().isKindOf(Error::kClass));
  // Throwable was never created here; creating an exception below it registered its file as well.
  EXPECT_EQ(dvm.fileInfos.at("dral.Throwable").sourceFile, "Exceptions.dral");
  EXPECT_EQ(dvm.create<Function5>()->init_0()->runtimeClass().lineNumberTable(), (std::vector{1, 33}));

  EXPECT_EQ(UnitDral::UNIT(dvm)["__type"], "Unit");
  EXPECT_TRUE(isSame(UnitDral::UNIT(dvm), dvm.staticValue(Unit::kClass, "instance")));
  EXPECT_EQ(LuaOSDral::OS(dvm)->runtimeClass().globalName(), "_dral_LuaOS_");
}

TEST_F(Runtime, ATraceShowsAnUnnamedFrameOnlyUnderAProtectedCall) {
  dvm.import(kEntry);
  const auto unprotected = dvm.stack.enterNative("xpcall");
  const CallStack::Frame named(dvm.stack, {"helper_0", "loose", "loose.lua", 40});
  const auto outer = dvm.stack.enterNative("pcall");
  const CallStack::Frame chunk(dvm.stack, {"", "loose", "loose.lua", 2});
  const auto inner = dvm.stack.enterNative("xpcall");
  const CallStack::Frame lambda(dvm.stack, {"", "indexDral", "indexDral", 1});
  const auto host = dvm.stack.enterNative("post");
  const CallStack::Frame callback(dvm.stack, {"", "indexDral", "indexDral", 1});
  EXPECT_EQ(dvm.traceback("boom", 2),
            "Exception: boom\n\tat C(:?)\n\tat ..?(index.dral:9)\n\tat main chunk(loose.lua:2)"
            "\n\tat helper_0(loose.lua:40)");
}

TEST_F(Runtime, AReadOutOfRangeIsTracedThroughTheConstructorsToItsCaller) {
  const auto exception = raisedBy([&] {
    const auto frame = dvm.enter(kEntry, "main_0");
    listOf({1, 2})->get_0(0);
  });
  EXPECT_EQ(exception->runtimeClass().globalName(), "_dral_IndexOutOfBoundsException_");
  // The trace is taken inside the base constructor, so the chain of constructors comes first, then
  // get, then the caller.
  EXPECT_EQ(exception->traceback_,
            "Exception: index: 0, size: 2"
            "\n\tat dral.Exception.__init(Exceptions.dral:29)"
            "\n\tat dral.RuntimeException.__init(Exceptions.dral:50)"
            "\n\tat dral.IndexOutOfBoundsException.__init(Exceptions.dral:71)"
            "\n\tat dral.collections.DralList.get(DralList.dral:12)"
            "\n\tat ..main(index.dral:9)");
  EXPECT_THAT(exception->origin_, StartsWith("stack traceback:\n\tdral.RuntimeException:"));
  // Unwinding must have popped the main_0 frame, or later traces would still carry it.
  EXPECT_EQ(dvm.stack.at(1), nullptr);
}

TEST_F(Runtime, ACauseAloneBecomesTheMessage) {
  const auto cause = dvm.create<ArithmeticException>()->init_1("by zero");
  const auto wrapped = dvm.create<RuntimeException>()->init_3(cause);
  EXPECT_EQ(wrapped->message_0(), cause->toString_0());
  EXPECT_EQ(wrapped->cause_, cause);
  EXPECT_THAT(wrapped->traceback_, HasSubstr("Exception.__init(Exceptions.dral:31)"));

  EXPECT_EQ(dvm.create<IllegalStateException>()->init_2("own", cause)->message_0(), "own");
  // A null cause leaves the message unset, which differs from an empty one.
  EXPECT_EQ(dvm.create<Error>()->init_3(nullptr)->message_, std::nullopt);
  EXPECT_EQ(dvm.create<AssertionError>()->init_1(dvm.create<Pair>()->init_0(1, 2))->message_,
            "(first, second)");
}

TEST_F(Runtime, AListChecksPositionsAndIsLeftUnchanged) {
  const auto list = listOf({"a"});
  EXPECT_EQ(raisedBy([&] { list->add_0(3, "x"); })->message_0(), "index: 3, size: 1");
  EXPECT_EQ(raisedBy([&] { list->removeAt_0(2); })->message_0(), "index: 2, size: 1");
  // With one element, position 2 is just past the end and allowed, whereas 3 was refused above.
  list->add_0(2, "c");
  list->add_0(1, Value());
  EXPECT_EQ(list->set_0(2, "b"), "a");
  // Adding a list to itself has to stop at its old end: null, b, c grows to six elements, and
  // removing the third leaves the five checked below.
  list->addAll_0(*list);
  EXPECT_EQ(list->removeAt_0(3), "c");
  EXPECT_THAT(elementsOf(*list), ElementsAre(Value(), "b", Value(), "b", "c"));

  // The loop keeps its starting length of 5 while each call drops the first element. The size
  // falls to 4, 3 and 2, so the read at position 4 fails.
  const auto shrinking = [&](const Value&) { return list->removeAt_0(1); };
  EXPECT_EQ(raisedBy([&] { list->map_0(shrinking); })->message_0(), "index: 4, size: 2");
}

TEST_F(Runtime, AListMatchesByValueByIdentityOrByTheElementsOwnEquality) {
  // Brings its own equality, which the search must use. A value without a number counts as 1 and
  // so as odd, which passes over 1 and both maps and matches the 4 at position 4.
  struct Even : Instance {
    bool equals(const Value& other) const override { return other.whole(1) % 2 == 0; }
  };
  const vexa::Map record;
  const auto list = listOf({1, vexa::Map(), record, 4, Value(), 1.0});
  // Positions 2 and 3 both hold empty maps; getting 3 shows that maps match by identity and not by
  // content.
  EXPECT_EQ(list->indexOf_0(record), 3);
  EXPECT_EQ(list->indexOf_0(std::make_shared<Even>()), 4);
  EXPECT_EQ(list->indexOf_0(Value()), 5);
  EXPECT_EQ(list->lastIndexOf_0(1), 6);
  EXPECT_FALSE(list->remove_0("1"));
}

// A stored false counts as an entry, 1 and 1.0 are one key, and a null key or null value stores
// nothing, so the size is 2. Putting null over an existing key removes it.
TEST_F(Runtime, AMapKeepsItsSizeTrue) {
  const auto map = dvm.create<DralMap>()->init_0();
  map->put_0("off", false);
  map->put_0(1, "one");
  map->put_0(1.0, "again");
  map->put_0("never", Value());
  map->put_0(Value(), "nowhere");
  map->putAll_1(*map);
  EXPECT_EQ(map->size_0(), 2);
  EXPECT_TRUE(map->containsKey_0("off"));
  map->put_0("off", Value());
  EXPECT_THAT(elementsOf(*map->keys_0()), ElementsAre(1));
}

// Emptying the map inside its loop does not cut the loop short: the second key is still visited,
// now with null. Both values are 1, so the check does not depend on key order. The view keeps the
// entries that removeAll_0() took from the map.
TEST_F(Runtime, AMapsLoopAndViewHoldToWhatWasThereAtTheirStart) {
  const auto map = dvm.create<DralMap>()->init_0();
  auto view = map->asTable_0();
  map->put_0("a", 1);
  map->put_0("b", 1);
  view.set("c", 3);

  std::vector<Value> visited;
  map->forEach_0([&](const Value&, const Value& value) {
    visited.push_back(value);
    map->removeAll_0();
  });
  EXPECT_THAT(visited, ElementsAre(1, Value()));
  EXPECT_EQ(view.get("a"), 1);
  EXPECT_EQ(view.get("c"), 3);
  EXPECT_TRUE(map->isEmpty_0());
}

TEST_F(Runtime, AnArrayChecksOnlyWrites) {
  const auto array = dvm.create<Array>()->init_0(3);
  array->set_0(3, "x");
  for (const int index : {0, 4}) {
    EXPECT_EQ(raisedBy([&] { array->set_0(index, "y"); })->message_0(), "Index out of bounds");
    // A read outside 1 to 3 gives null where the write raises.
    EXPECT_EQ(array->get_0(index), Value());
  }
  EXPECT_EQ(array->get_0(3), "x");
}

TEST_F(Runtime, CompanionsSplitLoopAndPrint) {
  // Any character of the second argument splits, % included, and empty pieces are dropped.
  const auto words = StringDral::split_0(dvm, ",a,,b;%c,", ",;%");
  EXPECT_THAT(elementsOf(*words), ElementsAre("a", "b", "c"));

  const vexa::Array hostList{7, "x"};
  // The index in each step is handed back to fetch the next one; 0 starts the loop and an empty
  // step ends it.
  auto step = BridgedDral::loopOnList_0(dvm, hostList, 0);
  for (; step; step = BridgedDral::loopOnList_0(dvm, hostList, step->first))
    interpDral::println_0(dvm, step->second);
  words->debugPrint_0();
  EXPECT_THAT(printed, ElementsAre("7", "x", HasSubstr("\"b\"")));
}

}  // namespace
}  // namespace vexa::dral
