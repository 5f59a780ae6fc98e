/*
 * Turns the text of an item order into row ids and back again. Parsing and completing both feed a
 * picker that marks items as taken while it appends their ids, so an id enters the result once.
 * Parsing stops after the items the text names, while completing goes on to add the rest. Joining
 * needs no picker and skips ids that no item has.
 */
#include "controls/options_panel/option_item_order.h"

#include <algorithm>

#include "text/strings/text_split.h"
#include "text/strings/trim.h"
#include "text/strings/value_text.h"

namespace {

class TItemPicker {
 public:
  explicit TItemPicker(const std::vector<TOrderItem>& items) : items_(items), taken_(items.size(), false) {}

  // Takes the first free item with the text, else the free item with the id the part names.
  void Take(std::string_view part) {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (!taken_[i] && items_[i].Text == part) return TakeAt(i);
    }
    int32_t id = 0;
    // The text match has gone first, so a part "7" takes a free item whose text is "7" before the
    // item with id 7.
    if (IsIntegerText(Trim(part), &id)) TakeId(id);
  }

  void TakeId(int32_t id) {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].Id == id) {
        if (!taken_[i]) TakeAt(i);
        return;
      }
    }
  }

  void TakeRest() {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (!taken_[i]) TakeAt(i);
    }
  }

  TIntegerArray Order() const { return order_; }

 private:
  // An id listed twice among the items is still taken once.
  void TakeAt(size_t index) {
    const int32_t id = items_[index].Id;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].Id == id) taken_[i] = true;
    }
    order_.push_back(id);
  }

  // Held by reference, so the items must outlive the picker.
  const std::vector<TOrderItem>& items_;
  std::vector<bool> taken_;
  TIntegerArray order_;
};

}  // namespace

TIntegerArray ParseItemOrder(std::string_view text, const std::vector<TOrderItem>& items) {
  TItemPicker picker(items);
  for (const std::string& part : SplitText(kItemOrderSeparator, text)) picker.Take(part);
  return picker.Order();
}

std::string JoinItemOrder(const TIntegerArray& order, const std::vector<TOrderItem>& items) {
  std::string text;
  bool first = true;
  for (int32_t id : order) {
    const auto item = std::find_if(items.begin(), items.end(), [id](const TOrderItem& i) { return i.Id == id; });
    if (item == items.end()) continue;
    // A flag and not text.empty(): a first item with an empty text still needs its separator.
    if (!first) text.append(kItemOrderSeparator);
    text.append(item->Text);
    first = false;
  }
  return text;
}

TIntegerArray CompleteItemOrder(const TIntegerArray& order, const std::vector<TOrderItem>& items) {
  TItemPicker picker(items);
  for (int32_t id : order) picker.TakeId(id);
  picker.TakeRest();
  return picker.Order();
}
