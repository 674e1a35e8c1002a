#include "graph_tab.h"

#include <QComboBox>

#include "number_format.h"
#include "qt_chart.h"
#include "tab_controls.h"

namespace qv {

using namespace valuation_tabs;

GraphTab Build_Graph_Tab(QWidget& page) {
  GraphTab t;
  t.value_view = named(new QtChart(&page), "ValueGraph");
  t.stat_view = named(new QtChart(&page), "StatGraph");
  t.combined_view = named(new QtChart(&page), "CombinedGraph");
  t.single_view = named(new QtChart(&page), "SingleGraph");
  t.ValueGraph = t.value_view;
  t.StatGraph = t.stat_view;
  t.CombinedGraph = t.combined_view;
  t.SingleGraph = t.single_view;
  t.cboGraphType = named(new QComboBox(&page), "cboGraphType");
  t.cboGraphStyle = named(new QComboBox(&page), "cboGraphStyle");
  t.cboGraphType->setMinimumContentsLength(30);
  t.cboGraphStyle->addItems({"2D Bar", "3D Bar", "Line"});
  t.cboGraphStyle->setCurrentIndex(-1);
  return t;
}

GraphPlaces Arrange_Graphs(int tab_width, int graph_top, int list_top) {
  auto whole = [](double v) { return static_cast<int>(round_half_even(v)); };
  GraphPlaces p;
  p.margin = whole(tab_width * 0.01);
  p.combined_height = (list_top - p.margin) - graph_top;
  p.height = whole(p.combined_height / 2.0 - p.margin / 2.0);
  p.width = tab_width - 2 * p.margin;
  p.stat_top = graph_top + p.height + p.margin;
  return p;
}

}  // namespace qv
