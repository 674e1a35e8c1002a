#include "template_lines.h"

namespace qv::exchange {
namespace {

constexpr TemplateShape kAus{329,        276,        {6, 91},    {92, 112},  {117, 155}, {162, 182}, {186, 204},
                             {213, 227}, {233, 250}, {254, 260}, {0, 0},     {265, 274}, {277, 294}, {295, 329},
                             {279, 285, 291},        {297, 304, 311, 318, 325}};
constexpr TemplateShape kUs{493,        441,        {6, 185},   {186, 210}, {214, 249}, {255, 283}, {287, 312},
                            {322, 339}, {346, 369}, {373, 378}, {393, 426}, {433, 440}, {442, 458}, {459, 493},
                            {443, 449, 455},        {461, 468, 475, 482, 489}};

}  // namespace

const TemplateShape& template_shape(Layout layout) { return layout == Layout::Aus ? kAus : kUs; }

int16_t own_export_table_lines(Layout layout) { return layout == Layout::Aus ? 198 : 333; }

}  // namespace qv::exchange
