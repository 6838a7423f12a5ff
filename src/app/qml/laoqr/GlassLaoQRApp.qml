import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The main screen's Lao QR page: the Lao QR payments the server recorded for the chosen
// dates (newest first, pulled down to refresh) and, in the dock, their sum, the amount
// field and "ສ້າງ QR", which shows a code for the typed amount built on this device.
Item {
    id: page
    objectName: "laoQrPage"
    property string title

    readonly property LaoQrPageController controller: LaoQrPageController {
        session: App.session
        onSettingsRequested: (mcid, mcc) => settingsPopup.openWith(mcid, mcc)
        onAmountCleared: amountField.clear()
    }

    // The screenshots open the popups and the sheet directly.
    property alias settingsPopup: settingsPopup
    property alias serverSettingsPopup: serverSettingsPopup
    property alias dateSheet: dateSheet

    // Each time the page is shown.
    onVisibleChanged: if (visible) controller.refresh()

    GlassBackground { anchors.fill: parent }

    Label {
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        text: page.title
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 22
        font.bold: true
    }

    ListView {
        id: list
        objectName: "laoQrRecords"
        anchors.top: parent.top
        // Below the menu button on a phone.
        anchors.topMargin: page.width < 600 ? 124 : 72
        anchors.bottom: dock.top
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 24, 720)
        spacing: 10
        clip: true
        model: page.controller.records
        boundsBehavior: Flickable.DragOverBounds
        // Pulling the list down past its top refreshes it.
        onDragEnded: if (verticalOvershoot < -60) page.controller.refresh()
        delegate: GlassCard {
            required property var modelData
            width: ListView.view.width
            height: 84
            RowLayout {
                anchors.fill: parent
                anchors.margins: 14
                spacing: 14
                Rectangle {
                    width: 48; height: 48; radius: 24
                    color: Qt.rgba(1, 1, 1, 0.2)
                    Icon { anchors.centerIn: parent; name: "scan"; size: 26 }
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 4
                    Text {
                        width: parent.width
                        elide: Text.ElideRight
                        text: modelData.docno
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.bold: true
                    }
                    Text {
                        text: modelData.dateText
                        color: Theme.secondaryOnGlass
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                }
                Text {
                    text: "₭" + modelData.amountText
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 20
                    font.bold: true
                }
            }
        }
    }

    BusyIndicator {
        objectName: "laoQrLoading"
        anchors.centerIn: list
        running: page.controller.loading
        visible: running
    }

    GlassCard {
        id: dock
        objectName: "laoQrDock"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 24, 720)
        height: dockColumn.implicitHeight + 28

        ColumnLayout {
            id: dockColumn
            anchors.fill: parent
            anchors.margins: 14
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                Row {
                    objectName: "laoQrDates"
                    spacing: 8
                    Text { text: "📅"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        //: Lao original; faithful translation
                        text: qsTr("Today's total")
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.bold: true
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: dateSheet.open() }
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "laoQrSum"
                    //: Lao original; faithful translation. %1: the sum of the listed payments
                    text: qsTr("Value %1₭").arg(page.controller.sumText)
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.bold: true
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                AppTextField {
                    id: amountField
                    objectName: "laoQrAmount"
                    Layout.fillWidth: true
                    height: 52
                    leftPadding: 52
                    placeholderText: "0.00"
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 18
                    font.bold: true
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9,]*/ }
                    onTextChanged: {
                        const formatted = page.controller.formatAmount(text)
                        if (formatted !== text) {
                            text = formatted
                            cursorPosition = text.length
                        }
                    }
                    GlassIconButton {
                        objectName: "laoQrSettings"
                        x: 6
                        anchors.verticalCenter: parent.verticalCenter
                        color: Qt.rgba(0, 0.5, 0.2, 0.6)
                        iconName: "⚙"
                        onClicked: page.controller.openSettings()
                    }
                }
                GradientButton {
                    objectName: "laoQrCreate"
                    Layout.preferredWidth: 90
                    Layout.preferredHeight: 52
                    //: Lao original; faithful translation
                    text: qsTr("Create QR")
                    onClicked: {
                        amountField.focus = false
                        page.forceActiveFocus()
                        page.controller.createQr(amountField.text)
                    }
                }
            }
        }
    }

    EvqrSettingsPopup { id: settingsPopup; objectName: "evqrSettingsPopup"; target: "device" }
    EvqrSettingsPopup { id: serverSettingsPopup; objectName: "evqrServerSettingsPopup"; target: "server" }
    DateFilterSheet {
        id: dateSheet
        withTime: true
        onReported: page.controller.refresh()
    }
}
