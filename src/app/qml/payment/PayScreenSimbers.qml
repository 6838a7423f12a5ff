import QtQuick
import QtQuick.Controls
import Rukvad

// The payment-method sheet: one row per method, the selected one checked.
Popup {
    id: sheet
    objectName: "payMethodSheet"
    required property ReceiptScreenController controller

    parent: Overlay.overlay
    width: parent ? parent.width : 400
    height: Math.min(column.implicitHeight + 32, parent ? parent.height * 0.8 : 600)
    x: 0
    y: parent ? parent.height - height : 0
    modal: true
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    enter: Transition { NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: 200; easing.type: Easing.OutCubic } }

    background: Rectangle {
        color: Theme.dialogSurface
        radius: 24
        border.color: Theme.dialogBorder
    }

    Column {
        id: column
        width: parent.width
        spacing: 8

        Item {
            width: parent.width
            height: 40
            Text {
                anchors.verticalCenter: parent.verticalCenter
                //: Lao original; faithful translation
                text: qsTr("Choose a payment method")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
            }
            GlassIconButton {
                objectName: "payMethodClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconName: "close"
                onClicked: sheet.controller.closeMethodSheet()
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.dialogBorder }

        Repeater {
            model: sheet.controller.methods
            delegate: Rectangle {
                required property string methodId
                required property string name
                required property string description
                required property bool selected
                objectName: "payMethod_" + methodId
                width: column.width
                height: 60
                radius: 14
                color: rowTap.pressed ? Qt.rgba(1, 1, 1, 0.18) : "transparent"
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    Text { text: name; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 16 }
                    Text { text: description; color: Theme.secondaryOnGlass; font.pixelSize: 12 }
                }
                Icon {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    visible: selected
                    name: "check"
                    size: 22
                }
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; id: rowTap; onTapped: sheet.controller.chooseMethod(methodId) }
            }
        }
    }
}
