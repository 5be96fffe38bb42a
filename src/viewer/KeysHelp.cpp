/*
 * Draws the list of keys and mouse actions as a panel centred on a darkened book window, and takes
 * the input while it is up. The constructor lays the widget over the window, and an event filter
 * on that window keeps the two the same size. KeyHelpLines supplies the text for both measuring
 * and painting, so a line added there makes the panel taller by itself.
 */
#include "viewer/KeysHelp.h"

#include <QKeyEvent>
#include <QPainter>

#include "viewer/InterfaceLanguage.h"

namespace viewer {

namespace {

constexpr int kLineHeight = 18;
constexpr int kPadding = 14;
constexpr int kKeysWidth = 300;
constexpr int kActionWidth = 300;

}  // namespace

// The "heading" disambiguation lets a text that is also an action, such as the one for G, be
// translated differently as a title.
std::vector<KeyHelpLine> KeyHelpLines() {
  return {
      {{}, KeysHelp::tr("翻阅", "heading")},
      {KeysHelp::tr("PgDn  →  ↓  空格  滚轮向下"), KeysHelp::tr("后一页")},
      {KeysHelp::tr("PgUp  ←  ↑  Backspace  滚轮向上"), KeysHelp::tr("前一页")},
      {QStringLiteral("Home"), KeysHelp::tr("第一页")},
      {QStringLiteral("End"), KeysHelp::tr("最后一页")},
      {QStringLiteral("G"), KeysHelp::tr("全部页面")},
      {QStringLiteral("F1"), KeysHelp::tr("按键说明")},
      {KeysHelp::tr("双击图片"), KeysHelp::tr("查看大图")},
      {KeysHelp::tr("拖动书页"), KeysHelp::tr("移动窗口")},
      {KeysHelp::tr("右键"), KeysHelp::tr("菜单")},
      {KeysHelp::tr("扬声器按钮  菜单“静音”"), KeysHelp::tr("静音，再按一次恢复声音")},
      {KeysHelp::tr("关闭按钮  菜单“退出相册”"), KeysHelp::tr("退出")},
      {{}, KeysHelp::tr("幻灯放映", "heading")},
      {KeysHelp::tr("F5  放大镜按钮"), KeysHelp::tr("开始幻灯放映")},
      {QStringLiteral("→  PgDn"), KeysHelp::tr("下一张")},
      {QStringLiteral("←  PgUp"), KeysHelp::tr("上一张")},
      {KeysHelp::tr("空格"), KeysHelp::tr("暂停，再按一次继续")},
      {KeysHelp::tr("Esc  双击  右键菜单“结束幻灯放映”"), KeysHelp::tr("结束幻灯放映")},
      {{}, KeysHelp::tr("查看大图", "heading")},
      {KeysHelp::tr("滚轮  +  -"), KeysHelp::tr("放大缩小")},
      {QStringLiteral("1  Ctrl+0"), KeysHelp::tr("原始大小")},
      {KeysHelp::tr("拖动"), KeysHelp::tr("移动图片")},
      {QStringLiteral("←  →"), KeysHelp::tr("上一张 下一张")},
      {QStringLiteral("Ctrl+S"), KeysHelp::tr("保存原图")},
      {KeysHelp::tr("Esc  双击"), KeysHelp::tr("关闭")},
      {{}, KeysHelp::tr("全部页面", "heading")},
      {KeysHelp::tr("方向键"), KeysHelp::tr("选择")},
      {KeysHelp::tr("Enter  单击"), KeysHelp::tr("打开")},
      {QStringLiteral("Esc"), KeysHelp::tr("关闭")},
  };
}

KeysHelp::KeysHelp(QWidget* window) : QWidget(window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(InterfaceFont());  // the book's window font is for the book's captions
  setFocusPolicy(Qt::StrongFocus);
  setGeometry(window->rect());
  window->installEventFilter(this);  // the book changes size when it turns to or from a cover
  show();
  raise();
  setFocus(Qt::OtherFocusReason);
}

bool KeysHelp::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Every key comes here as a key press, the book's shortcuts included.
      event->accept();
      return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // Deletion on close is deferred to the event loop, so the object still exists when this
      // returns.
      close();
      return true;
    case QEvent::Wheel:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
      return true;  // kept from the book beneath
    default:
      return QWidget::event(event);
  }
}

// The window already has its new size when the filter sees the event. Returning false lets the
// window go on to its own resize handling.
bool KeysHelp::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
    update();
  }
  return false;
}

QRect KeysHelp::PanelRect() const {
  const int width = kKeysWidth + kActionWidth + 2 * kPadding;
  // 29 lines give 29 * 18 + 28 = 550 pixels; in a window 527 high, centring puts the top at -11,
  // and the panel moves down to 0.
  const int height = static_cast<int>(KeyHelpLines().size()) * kLineHeight + 2 * kPadding;
  QRect panel(0, 0, width, height);
  panel.moveCenter(rect().center());
  // A small window shows the top of the list rather than cutting both ends.
  if (panel.top() < 0) panel.moveTop(0);
  return panel;
}

void KeysHelp::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, 110));
  const QRect panel = PanelRect();
  painter.fillRect(panel, QColor(255, 255, 240));
  painter.setPen(QColor(90, 90, 90));
  // A one-pixel pen draws the right and bottom edges just outside the given rectangle, so it is
  // shrunk by one to stay on the panel.
  painter.drawRect(panel.adjusted(0, 0, -1, -1));
  int top = panel.top() + kPadding;
  const int left = panel.left() + kPadding;
  for (const KeyHelpLine& line : KeyHelpLines()) {
    QFont font = painter.font();
    // The painter keeps its font between lines, so bold is set both on and off.
    font.setBold(line.keys.isEmpty());
    painter.setFont(font);
    painter.setPen(line.keys.isEmpty() ? QColor(120, 40, 20) : QColor(20, 20, 20));
    // Captures `top` by reference, so a call draws on the current line; the 6 pixels taken off
    // keep a gap between the columns.
    const auto cell = [&](int x, int width, const QString& text) {
      painter.drawText(QRect(x, top, width - 6, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    if (line.keys.isEmpty()) {
      cell(left, kKeysWidth + kActionWidth, line.action);
    } else {
      cell(left, kKeysWidth, line.keys);
      cell(left + kKeysWidth, kActionWidth, line.action);
    }
    top += kLineHeight;
  }
}

}  // namespace viewer
