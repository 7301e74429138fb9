// Gives the stand-in module a version to import.
import QtQuick 2.5
Item {}
