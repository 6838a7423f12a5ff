import QtQuick
import QtQuick.Controls
import Rukvad

// The order as the large screen's right column shows it: the lines, the totals, save and
// "ຮັບເງິນ" (also where a tapped product flies to).
Rectangle {
    id: panel
    objectName: "orderPanel"
    readonly property alias payButton: payButton
    required property OrderController order
    width: 320
    color: Qt.rgba(1, 1, 1, 0.12)
    border.color: Theme.glassBorder

    Column {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        y: 12
        spacing: 8
        Text {
            //: Lao original; faithful translation
            text: qsTr("- Order items")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
        }
        DottedLine { width: parent.width }
    }

    Column {
        visible: !panel.order.hasOrder
        anchors.centerIn: lines
        spacing: 8
        // The waiting-for-a-sale picture; the project ships no artwork for it yet.
        Rectangle {
            width: Math.min(300, panel.width - 24)
            height: width
            radius: width / 2
            color: Qt.rgba(1, 1, 1, 0.10)
            Text { anchors.centerIn: parent; text: "🛍"; font.pixelSize: 96; color: "white" }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            //: Lao original; faithful translation
            text: qsTr("Waiting for a sale")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
    }

    ListView {
        id: lines
        objectName: "orderPanelLines"
        visible: panel.order.hasOrder
        anchors.top: top.bottom
        anchors.bottom: totals.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        clip: true
        spacing: 6
        model: panel.order.orderLines
        delegate: OrderLineRow { width: ListView.view.width; compact: true; order: panel.order }
        NumberAnimation { id: scrollEnd; target: lines; property: "contentY"; duration: 300; easing.type: Easing.OutCubic }
        // After the frame that laid the new line out; the timer goes with the list, so a
        // layout switch never runs it on a list that is gone.
        Timer {
            id: scrollLater
            interval: 0
            onTriggered: {
                scrollEnd.to = Math.max(0, lines.contentHeight - lines.height)
                scrollEnd.restart()
            }
        }
        onCountChanged: scrollLater.restart()
    }

    Column {
        id: totals
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.margins: 12
        spacing: 4
        TotalRow {
            //: Lao original; faithful translation
            label: qsTr("Total")
            value: panel.order.orderAmountText
        }
        TotalRow {
            //: Lao original; faithful translation
            label: qsTr("Tax")
            value: "0.00"
        }
        Rectangle { width: parent.width; height: 1; color: Theme.glassBorder }
        TotalRow {
            objectName: "panelTotal"
            //: Lao original; faithful translation
            label: qsTr("Amount due")
            value: panel.order.orderTotalText
            bold: true
        }
    }

    Row {
        id: buttons
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 8
        GlassButton {
            objectName: "saveButton"
            width: (parent.width - 8) / 2
            //: Lao original; faithful translation. Saves the order
            text: qsTr("Save")
            enabled: !panel.order.saving
            onClicked: panel.order.save()
        }
        GradientButton {
            id: payButton
            objectName: "payButton"
            width: (parent.width - 8) / 2
            //: Lao original; faithful translation
            text: qsTr("Take payment")
            // A save or a settlement runs: the button waits for it.
            enabled: !panel.order.saving
            onClicked: panel.order.pay()
        }
    }

    component TotalRow: Item {
        property string label
        property string value
        property bool bold: false
        width: parent ? parent.width : 0
        height: 26
        Text { text: parent.label; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 15; font.bold: parent.bold }
        Text {
            anchors.right: parent.right
            text: parent.value
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: parent.bold ? 18 : 15
            font.bold: parent.bold
        }
    }
}
