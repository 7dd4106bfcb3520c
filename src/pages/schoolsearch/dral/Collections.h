#pragma once

#include <unordered_map>

#include "pages/schoolsearch/dral-basics/DVM.h"

// Lists and maps. Positions count from 1; one out of range raises an `IndexOutOfBoundsException`.
namespace vexa::dral {

extern const Module ListDral, MapDral, DralListDral, DralMapDral;

class DralList;
class DralMap;

class List {
 public:
  static const Module kClass;
  using Visitor = std::function<void(int64_t index, const Value& element)>;

  virtual ~List() = default;
  virtual Value get_0(int64_t index) const = 0;
  // Gives the element that it replaced.
  virtual Value set_0(int64_t index, Value element) = 0;
  // Inserts, up to one past the end, and gives the element.
  virtual Value add_0(int64_t index, Value element) = 0;
  virtual Value removeAt_0(int64_t index) = 0;
  // -1 when no position matches.
  virtual int64_t indexOf_0(const Value& element) const = 0;
  virtual int64_t lastIndexOf_0(const Value& element) const = 0;
  virtual int64_t size_0() const = 0;
  virtual bool isEmpty_0() const = 0;
  virtual bool contains_0(const Value& element) const = 0;
  virtual bool add_1(Value element) = 0;
  virtual bool remove_0(const Value& element) = 0;
  virtual void clear_0() = 0;
  virtual void debugPrint_0() const = 0;
  // Visits the positions that there are at the start.
  virtual void forEachIndexed_0(const Visitor& visit) const = 0;
};

class Map {
 public:
  static const Module kClass;
  using Visitor = std::function<void(const Value& key, const Value& value)>;

  virtual ~Map() = default;
  virtual int64_t size_0() const = 0;
  virtual Value get_0(const Value& key) const = 0;
  // An absent value removes the key; an absent key changes nothing.
  virtual void put_0(const Value& key, Value value) = 0;
  virtual void putAll_0(const DralMap& other) = 0;
  virtual void remove_0(const Value& key) = 0;
  virtual void removeAll_0() = 0;
  virtual bool isEmpty_0() const = 0;
  virtual bool containsKey_0(const Value& key) const = 0;
  // In no particular order.
  virtual Ref<DralList> keys_0() const = 0;
  // Visits the keys that there are at the start.
  virtual void forEach_0(const Visitor& visit) const = 0;
};

class DralList : public Instance, public List {
 public:
  static const Module kClass;

  Ref<DralList> init_0() { return refTo(this); }

  Value get_0(int64_t index) const override;
  Value set_0(int64_t index, Value element) override;
  Value add_0(int64_t index, Value element) override;
  Value removeAt_0(int64_t index) override;
  int64_t indexOf_0(const Value& element) const override;
  int64_t lastIndexOf_0(const Value& element) const override;
  int64_t size_0() const override { return std::ssize(data_); }
  bool isEmpty_0() const override { return data_.empty(); }
  bool contains_0(const Value& element) const override { return indexOf_0(element) > 0; }
  bool add_1(Value element) override;
  bool remove_0(const Value& element) override;
  void clear_0() override { data_.clear(); }
  void debugPrint_0() const override;
  void forEachIndexed_0(const Visitor& visit) const override;
  bool addAll_0(const List& elements);
  Ref<DralList> map_0(const std::function<Value(const Value&)>& transform) const;

 private:
  // The place in `data_` of a position from 1 to `last`.
  size_t checked(int64_t index, int64_t last) const;

  std::vector<Value> data_;
};

class DralMap : public Instance, public Map {
  struct Keying {
    size_t operator()(const Value& key) const;
    bool operator()(const Value& a, const Value& b) const;
  };
  using Storage = std::unordered_map<Value, Value, Keying, Keying>;

 public:
  static const Module kClass;

  // Reads through to the storage that the map had when it was made, and keeps writes to itself.
  class TableView {
   public:
    explicit TableView(Ref<const Storage> behind) : behind_(std::move(behind)) {}
    Value get(const Value& key) const;
    void set(const Value& key, Value value) { store(own_, key, std::move(value)); }

   private:
    Ref<const Storage> behind_;
    Storage own_;
  };

  Ref<DralMap> init_0() { return refTo(this); }

  int64_t size_0() const override { return std::ssize(*data_); }
  Value get_0(const Value& key) const override { return lookUp(*data_, key); }
  void put_0(const Value& key, Value value) override { store(*data_, key, std::move(value)); }
  void putAll_0(const DralMap& other) override;
  void putAll_1(const DralMap& other) { putAll_0(other); }
  void remove_0(const Value& key) override { data_->erase(key); }
  void removeAll_0() override { data_ = std::make_shared<Storage>(); }
  bool isEmpty_0() const override { return data_->empty(); }
  bool containsKey_0(const Value& key) const override { return keys_0()->contains_0(key); }
  Ref<DralList> keys_0() const override;
  void forEach_0(const Visitor& visit) const override;
  TableView asTable_0() const { return TableView(data_); }

 private:
  static Value lookUp(const Storage& storage, const Value& key);
  static void store(Storage& storage, const Value& key, Value value);

  Ref<Storage> data_ = std::make_shared<Storage>();
};

}  // namespace vexa::dral
