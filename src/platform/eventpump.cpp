#include "eventpump.h"

#include <QCoreApplication>

void pumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
