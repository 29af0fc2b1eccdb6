#pragma once

#include <string>
#include <vector>

#include "containers/Scrollable.h"

namespace PGUI {

// Rows of text cells in columns, one font line per row, with one selectable
// row shown by a blue highlight. Selection follows clicks, the up and down
// keys and (once engaged by the gamepad's accept) the stick; the listener
// hears of every change. The list scrolls by whole rows.
class ListBox : public Scrollable {
public:
  explicit ListBox(CanvasScaler *scaler = nullptr);
  ~ListBox() override;

  // Alignment in the window numbering: 0 left, 1 right, 4 centre.
  void addColumn(int left, int right, int alignment);
  void addRow(const std::vector<std::string> &cells);
  void addItem(const std::string &text);
  // Drops every row; the selection goes too unless it is kept.
  void clear();
  void select(int index);
  int getSelectedIndex() const { return m_selected; }
  void setListener(Listener *listener) { m_listener = listener; }
  // Out-of-range selections and clearing keep the old index.
  void setKeepSelection(bool keep) { m_keepSelection = keep; }

  int getRowCount() const { return (int)m_rows.size(); }
  const std::vector<std::string> &getRow(int index) const { return m_rows[index]; }
  int getColumnCount() const { return (int)m_columns.size(); }
  // In canvas units, from the window's font.
  int getRowHeight();

  void updateSelf() override;
  void draw() override;
  void onMouseDown(int x, int y, int button) override;
  void onKey(InputEvent &event) override;
  // Scrolls by whole rows.
  void setScrollY(int y) override;

  // Gamepad: the accept button engages the list; while engaged the stick
  // moves the selection and the back button lets go.
  bool isNavigable() override;
  bool routesStickToSelf() override;
  bool consumesBackButton() override;
  void onFocusPress() override;
  void onFocusBack() override;
  void onFocusLost() override;
  void onStickUp() override;
  void onStickDown() override;
  bool isEngaged() override;

protected:
  // Sets the selection and brings it into view; tells nobody.
  void scrollToIndex(int index);
  virtual void drawRow(const std::vector<std::string> &cells, int rowX, int rowY);

private:
  struct Column {
    int left, right, alignment;
  };

  void notifyIfChanged(int old);

  std::vector<std::vector<std::string>> m_rows;
  int m_selected = -1;
  bool m_keepSelection = false;
  Listener *m_listener = nullptr;
  bool m_scrollToSelectionPending = false;
  std::vector<Column> m_columns;
  bool m_engaged = false;
};

} // namespace PGUI
