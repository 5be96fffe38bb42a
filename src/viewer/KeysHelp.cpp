#include "viewer/KeysHelp.h"

#include <QKeyEvent>
#include <QPainter>

namespace viewer {

namespace {

constexpr int kLineHeight = 20;
constexpr int kPadding = 14;
constexpr int kKeysWidth = 240;
constexpr int kChineseWidth = 130;
constexpr int kEnglishWidth = 250;

}  // namespace

const std::vector<KeyHelpLine>& KeyHelpLines() {
  static const std::vector<KeyHelpLine> lines = {
      {{}, QStringLiteral("翻阅"), QStringLiteral("Reading")},
      {QStringLiteral("PgDn  →  ↓  空格  滚轮向下"), QStringLiteral("后一页"), QStringLiteral("Next pages")},
      {QStringLiteral("PgUp  ←  ↑  Backspace  滚轮向上"), QStringLiteral("前一页"),
       QStringLiteral("Previous pages")},
      {QStringLiteral("Home"), QStringLiteral("第一页"), QStringLiteral("First page")},
      {QStringLiteral("End"), QStringLiteral("最后一页"), QStringLiteral("Last page")},
      {QStringLiteral("G"), QStringLiteral("全部页面"), QStringLiteral("Every page at a glance")},
      {QStringLiteral("F5"), QStringLiteral("幻灯放映"), QStringLiteral("Slide show")},
      {QStringLiteral("F1"), QStringLiteral("按键说明"), QStringLiteral("This list of keys")},
      {QStringLiteral("双击图片"), QStringLiteral("查看大图"),
       QStringLiteral("Double-click a picture: look closely")},
      {QStringLiteral("拖动书页"), QStringLiteral("移动窗口"),
       QStringLiteral("Drag the book: move the window")},
      {QStringLiteral("右键"), QStringLiteral("菜单"), QStringLiteral("Right-click: the menu")},
      {{}, QStringLiteral("查看大图"), QStringLiteral("Looking closely at a picture")},
      {QStringLiteral("滚轮  +  -"), QStringLiteral("放大缩小"),
       QStringLiteral("Zoom in and out at the pointer")},
      {QStringLiteral("1  Ctrl+0"), QStringLiteral("原始大小"), QStringLiteral("Actual size (100 %)")},
      {QStringLiteral("拖动"), QStringLiteral("移动图片"), QStringLiteral("Drag: move the picture")},
      {QStringLiteral("←  →"), QStringLiteral("上一张 下一张"), QStringLiteral("Previous, next picture")},
      {QStringLiteral("Ctrl+S"), QStringLiteral("保存原图"), QStringLiteral("Save the original picture")},
      {QStringLiteral("Esc  双击"), QStringLiteral("关闭"), QStringLiteral("Close")},
      {{}, QStringLiteral("全部页面"), QStringLiteral("Every page at a glance")},
      {QStringLiteral("方向键"), QStringLiteral("选择"), QStringLiteral("Arrow keys: choose a view")},
      {QStringLiteral("Enter  单击"), QStringLiteral("打开"), QStringLiteral("Return or click: go there")},
      {QStringLiteral("Esc"), QStringLiteral("关闭"), QStringLiteral("Close")},
  };
  return lines;
}

KeysHelp::KeysHelp(QWidget* window) : QWidget(window) {
  setAttribute(Qt::WA_DeleteOnClose);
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

bool KeysHelp::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
    update();
  }
  return false;
}

QRect KeysHelp::PanelRect() const {
  const int width = kKeysWidth + kChineseWidth + kEnglishWidth + 2 * kPadding;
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
  painter.drawRect(panel.adjusted(0, 0, -1, -1));
  int top = panel.top() + kPadding;
  const int left = panel.left() + kPadding;
  for (const KeyHelpLine& line : KeyHelpLines()) {
    QFont font = painter.font();
    font.setBold(line.keys.isEmpty());
    painter.setFont(font);
    painter.setPen(line.keys.isEmpty() ? QColor(120, 40, 20) : QColor(20, 20, 20));
    const auto cell = [&](int x, int width, const QString& text) {
      painter.drawText(QRect(x, top, width - 6, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    cell(left, kKeysWidth, line.keys);
    cell(left + kKeysWidth, kChineseWidth, line.chinese);
    cell(left + kKeysWidth + kChineseWidth, kEnglishWidth, line.english);
    top += kLineHeight;
  }
}

}  // namespace viewer
