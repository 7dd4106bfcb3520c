#pragma once

#include "host/ui/ListView.h"
#include "pages/util/BaseClass.h"

// Two rows to choose from for a generated avatar: its background colour, and its face. Their entries are the
// caller's own tables, {"color"} and {"icon"}, into which they write "selected".
namespace vexa::login {

using PickCallback = std::function<void(const Table& entry)>;

// A white frame around an entry; its border shows whether the entry is selected.
class PickerCell : public BaseView {
 public:
  void bindData(const Table& data);
  void selectedCell() { data_.set("selected", true); }
  void unselectedCell() { data_.set("selected", false); }

 protected:
  void frameAround(const Ref<View>& inside, double side, double radius);
  virtual void draw(const Table& data) = 0;

 private:
  Table data_;
  Ref<View> frame_;
};

class AvatarBgColorCell : public PickerCell {
 public:
  void autoInit();

 private:
  void draw(const Table& data) override;
  Ref<View> disc_;
};

class AvatarFaceCell : public PickerCell {
 public:
  void autoInit();

 private:
  void draw(const Table& data) override;
  Ref<ImageView> picture_;
};

// A horizontal list that keeps one entry selected, and reports every selection.
class PickerList : public BaseView {
 public:
  std::vector<Table> dataSource;
  // From 1.
  std::optional<size_t> currentSelectedRow;

  // Makes a first selection, if there is an entry.
  void updateDataSource(std::vector<Table> entries);

 protected:
  void build(PickCallback callback, double height, double spacing);
  virtual Ref<PickerCell> makeCell() const = 0;
  virtual size_t firstSelection() const { return 1; }

 private:
  void createAdapter(ListView& tableView);
  void select(size_t row);

  PickCallback callback_;
  Ref<ListView> list_;
};

// Starts on a random colour.
class ChangeBgListTable : public PickerList {
 public:
  void autoInit(PickCallback callback);

 private:
  Ref<PickerCell> makeCell() const override { return make<AvatarBgColorCell>(); }
  size_t firstSelection() const override;
};

class ChangeFaceListTable : public PickerList {
 public:
  void autoInit(PickCallback callback);

 private:
  Ref<PickerCell> makeCell() const override { return make<AvatarFaceCell>(); }
};

template <typename List>
class AvatarPicker : public BaseView {
 public:
  Ref<List> list;

  void autoInit(PickCallback callback) {
    list = make<List>(std::move(callback));
    contentView = ui().column()->width(kMatch)->addView(list);
  }
  void bindData(std::vector<Table> data) { list->updateDataSource(std::move(data)); }
};

class AvatarChangeBgColor : public AvatarPicker<ChangeBgListTable> {};
class AvatarChangeFace : public AvatarPicker<ChangeFaceListTable> {};

}  // namespace vexa::login
