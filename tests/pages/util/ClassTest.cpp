/*
 * Checks the classes that pages define at run time: their names and ancestors, operations called
 * by name, creation, replaced operations, and observers on fields. The fixture opens the "notify"
 * page and takes the class of BaseClass there as its root, from which the tests inherit classes
 * and create objects. Observers made by the fixture add to one shared list, so a test can read
 * both the values and the order of the notifications. Some tests also compare the lines on the
 * phone's console.
 */
#include "pages/util/BaseEntryFile.h"
#include "pages/util/Class.h"
#include "pages/util/DelayTask.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

class SamplePage : public BaseEntryFile {
 public:
  void autoInit() { contentView = ui().view(); }
};

class Classes : public PageTest<> {
 protected:
  Ref<BaseClass> object() { return root.create(); }
  // Writes an absent value as "-", so a change from nothing to 1 reads "->1" and one from 1 to 2
  // reads "1>2".
  BaseClass::Observer noting() {
    return [this](const Value& from, const Value& to) {
      changes.push_back(from.toText("-") + ">" + to.toText("-"));
    };
  }

  // Must stay above root, whose initialiser uses it.
  PageContext& context = phone.openContext("notify");
  Class& root = Class::of<BaseClass>(context);
  std::vector<std::string> changes;
};

TEST_F(Classes, ACppClassKnowsItsNameAndAncestors) {
  const auto page = make<SamplePage>(context);
  EXPECT_EQ(page->classTraceBack(), "Class Trace Back : SamplePage -> BaseEntryFile -> BaseClass");
  EXPECT_EQ(page->field("superclassName"), "BaseEntryFile");
  EXPECT_EQ(page->contentView->displayAlias, "SamplePage");
  EXPECT_TRUE(page->isKindOfClass(root));
  EXPECT_TRUE(page->isMemberOfClass(Class::of<SamplePage>(context)));
  EXPECT_FALSE(page->isMemberOfClass(Class::of<BaseEntryFile>(context)));
  EXPECT_FALSE(page->isKindOfClass(root.inherit("Other")));
  EXPECT_EQ(root.inherit().create()->classTraceBack(), "Class Trace Back : UnknownClass -> BaseClass");
}

TEST_F(Classes, ASubclassOfACppClassIsConstructedByItUnlessItHasItsOwnWay) {
  // Heir has no C++ type of its own, so the cast yields an object only if SamplePage constructed
  // it. Its view is then set by the C++ autoInit.
  const auto viewOf = [](Class& made) {
    return std::dynamic_pointer_cast<SamplePage>(made.create())->contentView;
  };
  Class& heir = Class::of<SamplePage>(context).inherit("Heir");
  const auto view = viewOf(heir);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->displayAlias, "Heir");

  // An autoInit defined on the class runs in place of the C++ one, so nothing sets contentView.
  heir.define("autoInit", Function::of([](const Arguments&) { return Value(); }));
  EXPECT_EQ(viewOf(heir), nullptr);
  EXPECT_THROW(Class::of<DelayTask>(context).create(), AssertionError);
}

TEST_F(Classes, TheRootsOperationsAnswerByName) {
  Class& child = root.inherit("Child");
  const auto made = child.create();
  // The answer is a pair: the class itself at 0, which can be handed back to isMemberOfClass, and
  // its name at 1.
  const Value own = made->invoke("class");
  EXPECT_EQ(own.array()[1], "Child");
  EXPECT_EQ(made->invoke("isMemberOfClass", {own.array()[0]}), true);
  EXPECT_EQ(made->invoke("isMemberOfClass", {made->field("superclass")}), false);
  EXPECT_EQ(made->invoke("isKindOfClass", {made->field("superclass")}), true);

  // safeCall passes the object itself as the first argument and answers with a success flag
  // followed by the result. A throw inside the function becomes false, but calling it without a
  // function still throws.
  const auto reading =
      Function::of([](const Arguments& in) { return in[0].object<BaseClass>()->field("_ClassName"); });
  const auto failing = Function::of([](const Arguments&) -> Value { throw AssertionError("no"); });
  EXPECT_EQ(made->invoke("safeCall", {reading}), (Array{true, "Child"}));
  EXPECT_EQ(made->invoke("safeCall", {failing}).array()[0], false);
  EXPECT_THROW(made->invoke("safeCall"), AssertionError);
}

TEST_F(Classes, ObjectsReadTheirClassUntilTheyHaveTheirOwn) {
  // Builds a function that stores its second argument in the named field of the object it gets
  // first. As autoInit it thus records what create was given.
  const auto storing = [](std::string name) {
    return Function::of([name](const Arguments& in) {
      in[0].object<BaseClass>()->setField(name, in[1]);
      return "ignored";
    });
  };
  Class& parent = root.inherit("Parent").define("size", 1).define("autoInit", storing("byParent"));
  Class& child = parent.inherit("Child").define("autoInit", storing("byChild"));
  const auto first = child.create({7});
  first->setField("size", 2);

  // Only the nearest autoInit runs: Child stores 7 and Parent's never does. Setting size to 2
  // touches this one object, so the next child still reads 1 from Parent.
  EXPECT_EQ(first->field("byChild"), 7);
  EXPECT_EQ(first->field("byParent"), Value());
  EXPECT_EQ(first->field("size"), 2);
  EXPECT_EQ(child.create()->field("size"), 1);
  EXPECT_TRUE(first->responseToFunc("release"));
  EXPECT_FALSE(first->responseToFunc("byChild"));
  EXPECT_EQ(first->safeCall([](BaseClass& self) { return self.invoke("nonesuch"); }), std::nullopt);
}

TEST_F(Classes, ReplacedOperationsStayInTheirPage) {
  // The replaced operation stays reachable under its name with "ori_" in front, which is how the
  // wrapper gets the identifier it prefixes.
  const Value wrapper = Function::of(
      [](const Arguments& in) { return "id-" + in[0].object<BaseClass>()->invoke("ori_createUUID").text(); });
  EXPECT_FALSE(swizz_lua_method(root, "nonesuch", wrapper));
  EXPECT_FALSE(replace_lua_method(root, "createUUID", 7));
  EXPECT_TRUE(swizz_lua_method(root, "createUUID", wrapper));

  const auto id = object()->invoke("createUUID").text();
  EXPECT_THAT(id, ::testing::MatchesRegex("id-[0-9a-z]{8}(-[0-9a-z]{4}){3}-[0-9a-z]{12}"));
  EXPECT_NE(object()->invoke("createUUID"), id);
  // A second "notify" page has its own classes and so the plain operation: 8+4+4+4+12 characters
  // and four hyphens make 36.
  EXPECT_THAT(make<BaseClass>(phone.openContext("notify"))->invoke("createUUID").text(), SizeIs(36));
}

TEST_F(Classes, ReleaseEndsOnObjectsThatHoldEachOther) {
  auto first = object();
  // The lambda drops its own reference on return, so the object lives on through first's peer
  // field alone, while its peer field holds first.
  const std::weak_ptr<BaseClass> second = [&] {
    const auto made = object();
    made->setField("peer", first);
    first->setField("peer", made);
    return made;
  }();
  first->release();
  EXPECT_TRUE(second.expired());
  EXPECT_EQ(first.use_count(), 1);
  EXPECT_EQ(first->field("peer"), Value());
}

TEST_F(Classes, ObserversHearOfAChangeBeforeItIsStored) {
  const auto subject = object();
  const auto observer = object();
  subject->setField("n", 1);
  subject->addObserver(observer, "n", [](const Value&, const Value&) { FAIL() << "replaced"; });
  // The same observer and key replace the earlier entry and leave a console line. The final true
  // reports the current value at once, hence "->1".
  subject->addObserver(observer, "n", noting(), true);
  EXPECT_THAT(phone.console(), ElementsAre(HasSubstr("already exists")));
  subject->addObserver(subject, "n",
                       [&](const Value& from, const Value&) { EXPECT_EQ(subject->field("n"), from); });
  // The temporary observer dies with this statement, and being registered does not keep it alive,
  // so its callback must stay silent.
  subject->addObserver(object(), "n", [](const Value&, const Value&) { FAIL() << "its observer is gone"; });

  subject->setField("n", 2);
  subject->setField("other", 3);
  subject->removeObserver(observer);
  subject->setField("n", 4);
  EXPECT_THAT(changes, ElementsAre("->1", "1>2"));
}

TEST_F(Classes, AKeyPathFollowsTheObjectsOnIt) {
  const auto withName = [&](const char* name) {
    const auto user = object();
    user->setField("name", name);
    const auto post = object();
    post->setField("user", user);
    return std::pair{post, user};
  };
  const auto page = object();
  const auto observer = object();
  const auto [oldPost, oldUser] = withName("a");
  const auto [newPost, newUser] = withName("x");
  page->setField("post", oldPost);
  page->addObserver(observer, "post.user.name", noting());

  oldUser->setField("name", "b");
  // Replacing an object on the path registers the rest of it again. The change is reported as
  // "->x", not "b>x", and the old user is no longer heard.
  page->setField("post", newPost);
  oldUser->setField("name", "unheard");
  newUser->setField("name", "y");
  page->removeObserver(observer, "post.user.name");
  newUser->setField("name", "unheard");
  EXPECT_THAT(changes, ElementsAre("a>b", "->x", "x>y"));
  EXPECT_THAT(phone.console(), ElementsAre("重新注册监听链 post"));

  page->setField("post", 7);
  // A number cannot be followed to a user, so registering the path throws.
  EXPECT_THROW(page->addObserver(observer, "post.user", noting()), AssertionError);
}

}  // namespace
}  // namespace vexa::test
