import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The report filter's date range as a bottom sheet: "ວັນທີ່ ເລີ່ມ" and "ວັນທີ່ ສິ້ນສຸດ", each
// opening a calendar (2000 to 2100; with withTime also the time of day); "ລາຍງານ" closes it
// with the filter (reported()), "ເຄຍ" opens the stock list over it (the sheet waits behind it).
// Every pick changes the sale state's filter at once. The reports and the Lao QR page use it.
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
        // The sheet floats above every page: it steps aside while the stock list is open over
        // it and comes back, with no field holding the keyboard, once that closes.
        onStockOpenChanged: {
            if (stockOpen) {
                sheet.close()
            } else {
                sheet.open()
                sheet.forceActiveFocus()
            }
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

    // Spins only while the sheet shows: an indicator left running unseen keeps the till drawing.
    BusyIndicator { anchors.centerIn: parent; running: sheet.visible && !filter.hasFilter; visible: running }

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
            RoundIconButton {
                objectName: "dateFilterClose"
                iconName: "close"
                //: English original; faithful translation
                toolTip: qsTr("Close")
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
                    border.width: activeFocus ? 2 : 1
                    border.color: activeFocus ? "white" : Qt.rgba(1, 1, 1, 0.35)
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
                    activeFocusOnTab: true
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                            picker.pickFor(index === 0)
                            event.accepted = true
                        }
                    }
                    // A mouse area takes the press for itself: nothing under the sheet sees it.
                    MouseArea { anchors.fill: parent; onClicked: picker.pickFor(index === 0) }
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

    // The calendar: a month of day cells to click (or to walk with the arrow keys and choose
    // with Enter), the first day and then the last; with times also the hour and minute.
    Popup {
        id: picker
        objectName: "dateFilterPicker"
        readonly property DateRangePicker calendar: filter.picker

        function pickFor(start) {
            filter.openPicker(!start)
            const initial = start ? filter.startInitial() : filter.endInitial()
            hour.value = initial.getHours()
            minute.value = initial.getMinutes()
            open()
        }

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width * 0.92 : 360, 400)
        modal: true
        focus: true
        padding: 16
        background: DialogSurface { radius: 20 }
        onOpened: dayGrid.forceActiveFocus()

        contentItem: ColumnLayout {
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                RoundIconButton {
                    objectName: "dateFilterPickerPrevious"
                    iconName: "back"
                    enabled: picker.calendar.canGoBack
                    onClicked: picker.calendar.showMonth(-1)
                }
                Text {
                    objectName: "dateFilterPickerMonth"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: picker.calendar.monthTitle
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    font.bold: true
                }
                RoundIconButton {
                    objectName: "dateFilterPickerNext"
                    iconName: "›"
                    enabled: picker.calendar.canGoForward
                    onClicked: picker.calendar.showMonth(1)
                }
            }
            Text {
                objectName: "dateFilterPickerHint"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: picker.calendar.hint + "  ·  " + picker.calendar.startText
                      + (picker.calendar.single ? "" : "  –  " + picker.calendar.endText)
                color: Theme.secondaryOnGlass
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
            Row {
                Layout.fillWidth: true
                Repeater {
                    model: picker.calendar.weekdayNames
                    delegate: Text {
                        required property string modelData
                        width: dayGrid.width / 7
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        color: Theme.secondaryOnGlass
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                }
            }
            Grid {
                id: dayGrid
                objectName: "dateFilterDays"
                Layout.fillWidth: true
                columns: 7
                focus: true
                activeFocusOnTab: true
                Keys.onPressed: (event) => { event.accepted = picker.calendar.pressKey(event.key) }
                Repeater {
                    model: picker.calendar.days
                    delegate: Rectangle {
                        id: cell
                        required property int index
                        required property int day
                        required property string key
                        required property bool inMonth
                        required property bool today
                        required property bool selectable
                        required property bool isStart
                        required property bool isEnd
                        required property bool inRange
                        required property bool isCursor
                        required property string name
                        objectName: "calendarDay_" + key
                        width: dayGrid.width / 7
                        height: 38
                        color: "transparent"
                        Accessible.role: Accessible.Button
                        Accessible.name: name
                        // The range as a band, its ends as filled circles.
                        Rectangle {
                            anchors.fill: parent
                            anchors.topMargin: 3
                            anchors.bottomMargin: 3
                            visible: cell.inRange && !picker.calendar.single
                            color: Qt.rgba(1, 1, 1, 0.16)
                        }
                        readonly property bool isEdge: cell.isStart || cell.isEnd
                        Rectangle {
                            anchors.centerIn: parent
                            width: 34
                            height: 34
                            radius: 17
                            color: cell.isEdge ? "white" : "transparent"
                            border.width: cell.isCursor && dayGrid.activeFocus ? 3 : cell.today ? 1 : 0
                            border.color: cell.isEdge ? "#FFC107" : "white"
                        }
                        Text {
                            anchors.centerIn: parent
                            text: cell.day
                            color: cell.isEdge ? Theme.seed : "white"
                            opacity: !cell.selectable ? 0.2 : cell.inMonth || cell.isEdge ? 1 : 0.45
                            font.pixelSize: 15
                            font.bold: cell.isEdge
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: cell.selectable
                            onClicked: {
                                dayGrid.forceActiveFocus()
                                picker.calendar.chooseCell(cell.index)
                            }
                        }
                    }
                }
            }
            RowLayout {
                visible: filter.withTime
                Layout.alignment: Qt.AlignHCenter
                SpinBox { id: hour; objectName: "dateFilterHour"; from: 0; to: 23; editable: true }
                Text { text: ":"; color: "white"; font.pixelSize: 18 }
                SpinBox { id: minute; objectName: "dateFilterMinute"; from: 0; to: 59; editable: true }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                GlassButton {
                    objectName: "dateFilterPickerCancel"
                    //: English original; faithful translation
                    text: qsTr("Cancel")
                    onClicked: picker.close()
                }
                GlassButton {
                    objectName: "dateFilterPickerOk"
                    //: English original; faithful translation
                    text: qsTr("OK")
                    onClicked: {
                        filter.confirmPicker(hour.value, minute.value)
                        picker.close()
                    }
                }
            }
        }
    }

    // A round glass button whose mouse area keeps the press inside the sheet.
    component RoundIconButton: Rectangle {
        id: roundButton
        property string iconName
        property string toolTip
        signal clicked()
        width: 40
        height: 40
        radius: 20
        opacity: enabled ? 1 : 0.4
        color: area.pressed ? Qt.rgba(1, 1, 1, 0.32) : Qt.rgba(1, 1, 1, 0.18)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.3)
        Icon { anchors.centerIn: parent; name: roundButton.iconName; size: 22 }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: roundButton.clicked()
        }
        ToolTip.visible: toolTip.length > 0 && area.containsMouse
        ToolTip.text: toolTip
    }
}
