#include "platform/display_setup.h"

#include <QByteArray>
#include <QtGlobal>

namespace kt {

void PrepareDisplayConnection() {
  // With shared-memory images every repaint first waits for the server to finish reading the
  // previous one (a round trip). A run repaints a few small cells per key and the clock ten times
  // a second; sending those few pixels over the socket costs far less than the wait.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

}  // namespace kt
