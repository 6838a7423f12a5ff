import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The report filter's date range as a bottom sheet: "ວັນທີ່ ເລີ່ມ" and "ວັນທີ່ ສິ້ນສຸດ", each
// opening a calendar (2000 to 2100; with withTime also the time of day); "ລາຍງານ" closes it
// with the filter (reported()), "ເຄຍ" opens the stock list over it. Every pick changes the
// sale state's filter at once. The reports and the Lao QR page use it.
Popup {
    id: sheet
    objectName: "dateFilterSheet"
    property alias withTime: filter.withTime
    property alias checkRange: filter.checkRange
    readonly property DateFilterController controller: DateFilterController {
        id: filter
        session: App.session
        onAccepted: {
            sheet.close()
            sheet.reported()
        }
    }
    signal reported()

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 400
    height: content.implicitHeight + 40
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 0
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.35) }
    background: Rectangle {
        radius: 28
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.30) }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0.16) }
        }
        border.color: Qt.rgba(1, 1, 1, 0.35)
        Rectangle { anchors.fill: parent; anchors.topMargin: parent.radius; color: Theme.seed; opacity: 0.55; z: -1 }
    }

    BusyIndicator { anchors.centerIn: parent; running: !filter.hasFilter; visible: running }

    ColumnLayout {
        id: content
        visible: filter.hasFilter
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 560)
        spacing: 14

        Rectangle { Layout.alignment: Qt.AlignHCenter; width: 44; height: 5; radius: 3; color: Qt.rgba(1, 1, 1, 0.6) }

        RowLayout {
            Layout.fillWidth: true
            Text { text: "⚙"; color: "white"; font.pixelSize: 20 }
            Text {
                Layout.fillWidth: true
                //: Lao original; faithful translation
                text: qsTr("Choose the conditions")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
            }
            GlassIconButton {
                objectName: "dateFilterClose"
                iconName: "close"
                HoverHandler { id: closeHover }
                ToolTip.visible: closeHover.hovered
                //: English original; faithful translation
                ToolTip.text: qsTr("Close")
                onClicked: sheet.close()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: 2
                delegate: Rectangle {
                    required property int index
                    objectName: index === 0 ? "dateFilterStart" : "dateFilterEnd"
                    Layout.fillWidth: true
                    height: 64
                    radius: 16
                    color: Qt.rgba(1, 1, 1, 0.18)
                    border.color: Qt.rgba(1, 1, 1, 0.35)
                    Row {
                        anchors.fill: parent
                        anchors.margins: 10
                        spacing: 10
                        Text { text: "📅"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                //: Lao original; faithful translation
                                text: index === 0 ? qsTr("Start date")
                                                    //: Lao original; faithful translation
                                                  : qsTr("End date")
                                color: Theme.secondaryOnGlass
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                            }
                            Text {
                                text: index === 0 ? filter.startText : filter.endText
                                color: "white"
                                font.family: Theme.fontFamily
                                font.pixelSize: 16
                                font.bold: true
                            }
                        }
                    }
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: picker.pickFor(index === 0) }
                }
            }
        }

        Text {
            objectName: "dateFilterRangeError"
            Layout.fillWidth: true
            visible: text.length > 0
            text: filter.rangeError
            color: "#FFEBEE"
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            GlassButton {
                objectName: "dateFilterClear"
                Layout.fillWidth: true
                //: Lao original; faithful translation
                text: qsTr("Clear")
                onClicked: filter.openStock()
            }
            GradientButton {
                objectName: "dateFilterReport"
                Layout.fillWidth: true
                //: Lao original; faithful translation
                text: qsTr("Report")
                enabled: filter.rangeError.length === 0
                onClicked: filter.accept()
            }
        }
    }

    // The calendar (and with times the hour and minute) of one end of the range.
    Popup {
        id: picker
        objectName: "dateFilterPicker"
        property bool forStart: true
        property date shownMonth: new Date()
        property date chosen: new Date()

        function pickFor(start) {
            forStart = start
            const initial = start ? filter.startInitial() : filter.endInitial()
            chosen = initial
            shownMonth = initial
            hour.value = initial.getHours()
            minute.value = initial.getMinutes()
            open()
        }

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width * 0.92 : 360, 380)
        modal: true
        padding: 16
        background: DialogSurface { radius: 20 }

        contentItem: ColumnLayout {
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                GlassIconButton {
                    iconName: "back"
                    enabled: picker.shownMonth.getFullYear() > 2000 || picker.shownMonth.getMonth() > 0
                    onClicked: picker.shownMonth = new Date(picker.shownMonth.getFullYear(), picker.shownMonth.getMonth() - 1, 1)
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: (picker.shownMonth.getMonth() + 1) + " / " + picker.shownMonth.getFullYear()
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    font.bold: true
                }
                GlassIconButton {
                    iconName: "›"
                    enabled: picker.shownMonth.getFullYear() < 2100 || picker.shownMonth.getMonth() < 11
                    onClicked: picker.shownMonth = new Date(picker.shownMonth.getFullYear(), picker.shownMonth.getMonth() + 1, 1)
                }
            }
            DayOfWeekRow {
                Layout.fillWidth: true
                locale: Qt.locale(App.session.locale)
                delegate: Text { text: shortName; color: Theme.secondaryOnGlass; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 12; required property string shortName }
            }
            MonthGrid {
                id: grid
                Layout.fillWidth: true
                month: picker.shownMonth.getMonth()
                year: picker.shownMonth.getFullYear()
                locale: Qt.locale(App.session.locale)
                delegate: Rectangle {
                    required property var model
                    implicitHeight: 36
                    radius: 18
                    readonly property bool isChosen: model.date.getFullYear() === picker.chosen.getFullYear()
                                                     && model.date.getMonth() === picker.chosen.getMonth()
                                                     && model.date.getDate() === picker.chosen.getDate()
                    color: isChosen ? Theme.seed : "transparent"
                    opacity: model.month === grid.month ? 1 : 0.4
                    Text {
                        anchors.centerIn: parent
                        text: model.day
                        color: "white"
                        font.pixelSize: 15
                    }
                }
                onClicked: (date) => picker.chosen = new Date(date.getFullYear(), date.getMonth(), date.getDate(),
                                                            hour.value, minute.value)
            }
            RowLayout {
                visible: filter.withTime
                Layout.alignment: Qt.AlignHCenter
                SpinBox { id: hour; from: 0; to: 23 }
                Text { text: ":"; color: "white"; font.pixelSize: 18 }
                SpinBox { id: minute; from: 0; to: 59 }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                GlassButton {
                    //: English original; faithful translation
                    text: qsTr("Cancel")
                    onClicked: picker.close()
                }
                GlassButton {
                    objectName: "dateFilterPickerOk"
                    //: English original; faithful translation
                    text: qsTr("OK")
                    onClicked: {
                        const c = picker.chosen
                        const value = new Date(c.getFullYear(), c.getMonth(), c.getDate(),
                                               filter.withTime ? hour.value : 0,
                                               filter.withTime ? minute.value : 0)
                        if (picker.forStart)
                            filter.pickStart(value)
                        else
                            filter.pickEnd(value)
                        picker.close()
                    }
                }
            }
        }
    }
}
