/*
 * Activates the platform plugin's accessibility object once the application exists; without such
 * an object nothing happens.
 */
#include "AccessibilityOn.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

void TurnAccessibilityOn() {
  if (QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility())
    accessibility->setActive(true);
}
