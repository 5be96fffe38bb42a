#include "bookview/PlainText.h"

#include <QTextDocument>
#include <string_view>

#include "album/CodePage.h"
#include "album/Limits.h"

namespace bookview {

QString HintToolTip(const std::string& storedHint) {
  // A character takes at most two bytes; only the part that can show is decoded.
  const std::string_view head = std::string_view(storedHint).substr(0, 2 * album::kMaxHintCharacters);
  const QString hint = QString::fromStdString(album::Utf8FromCp936(head)).left(album::kMaxHintCharacters);
  if (hint.isEmpty()) return hint;
  return Qt::convertFromPlainText(hint, Qt::WhiteSpaceNormal);
}

}  // namespace bookview
