pragma Singleton
import QtQuick

// The look every screen shares: glass on green, seeded from #4CAF50.
QtObject {
    readonly property color seed: "#4CAF50"
    readonly property string fontFamily: "notosanlao"

    readonly property color gradientStart: "#4CAF50"
    readonly property color gradientEnd: "#5DCA60"
    readonly property color glassPanel: Qt.rgba(1, 1, 1, 0.18)
    readonly property color glassCard: Qt.rgba(1, 1, 1, 0.10)
    readonly property color glassBorder: Qt.rgba(1, 1, 1, 0.28)
    readonly property color textOnGlass: "white"
    readonly property color secondaryOnGlass: Qt.rgba(1, 1, 1, 0.65)
    readonly property color success: "#2E7D32"
    readonly property color danger: "#E53935"

    // Dialogs and busy dialogs.
    readonly property color dialogSurface: Qt.rgba(0x2E / 255, 0x7D / 255, 0x32 / 255, 0.96)
    readonly property color busySurface: Qt.rgba(0x1F / 255, 0x6A / 255, 0x3B / 255, 0.96)
    readonly property color dialogBorder: Qt.rgba(1, 1, 1, 0.22)

    // Text styles of the light theme.
    readonly property int displaySmallWeight: 800
    readonly property real displaySmallLineHeight: 1.1
    readonly property int titleLargeWeight: 700
    readonly property int titleMediumWeight: 600

    // Text fields.
    readonly property color fieldFill: Qt.rgba(1, 1, 1, 0.20)
    readonly property color fieldBorder: Qt.rgba(1, 1, 1, 0.35)
    readonly property color fieldEnabledBorder: Qt.rgba(1, 1, 1, 0.28)
    readonly property color fieldFocusedBorder: Qt.rgba(1, 1, 1, 0.50)
    readonly property color fieldErrorBorder: Qt.rgba(0x38 / 255, 0x8E / 255, 0x3C / 255, 0.55)
    readonly property color fieldFocusedErrorBorder: Qt.rgba(0x38 / 255, 0x8E / 255, 0x3C / 255, 0.75)
    readonly property color fieldHint: Qt.rgba(0, 0, 0, 0.45)
    readonly property int fieldRadius: 14
    readonly property int fieldPadding: 14

    readonly property int themeAnimationMs: 200
}
