#pragma once

#include <exception>

#include "pages/schoolsearch/dral-basics/DVM.h"

// The throwables. Each records the stack when it is made, and is raised packed:
//
//   throw dvm.create<IllegalStateException>()->init_1("not open")->pack_0();
namespace vexa::dral {

extern const Module ExceptionsDral;

class Throwable : public Instance {
 public:
  static const Module kClass;

  Text message_;
  Ref<Throwable> cause_;
  // By source positions, and by script positions.
  std::string traceback_;
  std::string origin_;

  Ref<Throwable> init_0(const Text& message, const Ref<Throwable>& cause);
  Ref<Throwable> init_1(const Text& message);
  // The cause's string form becomes the message.
  Ref<Throwable> init_2(const Ref<Throwable>& cause);
  Ref<Throwable> init_3();
};

// The constructors of a class that takes at most a message. Each hands on to its superclass's.
template <typename Self, typename Super>
class WithMessage : public Super {
 public:
  Ref<Self> init_0() {
    return construct("__init_0", [&] {
      if constexpr (kBelowRoot) {
        Throwable::init_3();
      } else {
        Super::init_0();
      }
    });
  }
  Ref<Self> init_1(const Text& message) {
    return construct("__init_1", [&] { Super::init_1(message); });
  }
  void init_2() = delete;
  void init_3() = delete;

 protected:
  // The root numbers its overloads differently from all other classes.
  static constexpr bool kBelowRoot = std::same_as<Super, Throwable>;

  template <typename Body>
  Ref<Self> construct(std::string_view overload, Body body) {
    const auto frame = this->dvm().enter(Self::kClass, overload);
    body();
    return Bindable::refTo(static_cast<Self*>(this));
  }
};

// The constructors of a class that also takes a cause.
template <typename Self, typename Super>
class WithCause : public WithMessage<Self, Super> {
 public:
  Ref<Self> init_2(const Text& message, const Ref<Throwable>& cause) {
    return this->construct("__init_2", [&] {
      if constexpr (WithCause::kBelowRoot) {
        Throwable::init_0(message, cause);
      } else {
        Super::init_2(message, cause);
      }
    });
  }
  Ref<Self> init_3(const Ref<Throwable>& cause) {
    return this->construct("__init_3", [&] {
      if constexpr (WithCause::kBelowRoot) {
        Throwable::init_2(cause);
      } else {
        Super::init_3(cause);
      }
    });
  }
};

struct Error : WithCause<Error, Throwable> {
  static const Module kClass;
};

struct AssertionError : WithMessage<AssertionError, Error> {
  static const Module kClass;
  // The value's string form becomes the message.
  Ref<AssertionError> init_1(const Value& value);
};

class Packed;

struct Exception : WithCause<Exception, Throwable>, Printable {
  static const Module kClass;

  const Text& message_0() const { return message_; }
  Packed pack_0();
  // Both traces.
  Text toString_0() const override { return traceback_ + "\n" + origin_; }
};

// What a raise throws.
class Packed : public std::exception {
 public:
  explicit Packed(Ref<Exception> exception) : e(std::move(exception)), text_(*e->toString_0()) {}

  Ref<Exception> e;
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

struct RuntimeException : WithCause<RuntimeException, Exception> {
  static const Module kClass;
};

struct IllegalArgumentException : WithCause<IllegalArgumentException, RuntimeException> {
  static const Module kClass;
};

struct IllegalStateException : WithCause<IllegalStateException, RuntimeException> {
  static const Module kClass;
};

struct IndexOutOfBoundsException : WithMessage<IndexOutOfBoundsException, RuntimeException> {
  static const Module kClass;
};

struct ConcurrentModificationException : WithMessage<ConcurrentModificationException, RuntimeException> {
  static const Module kClass;
};

struct UnsupportedOperationException : WithCause<UnsupportedOperationException, RuntimeException> {
  static const Module kClass;
};

struct NumberFormatException : WithMessage<NumberFormatException, IllegalArgumentException> {
  static const Module kClass;
};

struct NullPointerException : WithMessage<NullPointerException, RuntimeException> {
  static const Module kClass;
};

struct ClassCastException : WithMessage<ClassCastException, RuntimeException> {
  static const Module kClass;
};

struct NoSuchElementException : WithMessage<NoSuchElementException, RuntimeException> {
  static const Module kClass;
};

struct ArithmeticException : WithMessage<ArithmeticException, RuntimeException> {
  static const Module kClass;
};

}  // namespace vexa::dral
