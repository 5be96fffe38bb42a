/*
 * Reserves the event type at start-up; Qt picks another free number if the hinted one is taken.
 */
#include "slideshow/SlidePageEvent.h"

namespace slideshow {

const QEvent::Type WM_SLIDEPAGE = static_cast<QEvent::Type>(QEvent::registerEventType(QEvent::User + 0x055A));

}  // namespace slideshow
