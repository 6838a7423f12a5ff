import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The customer editor, pushed with a mode ("add" or "edit") and, to edit, the customer's id.
Page {
    id: screen
    objectName: "customerAddScreen"
    property string mode: "add"
    property string customerId
    background: GlassBackground {}

    readonly property CustomerEditController controller: CustomerEditController {
        session: App.session
        mode: screen.mode
        customerId: screen.customerId
    }

    header: GlassAppBar {
        //: Lao original; faithful translation
        title: qsTr("Add/Edit customer")
        onBack: screen.controller.back()
        GlassButton {
            objectName: "customerSave"
            //: Lao original; faithful translation
            text: qsTr("Save")
            iconName: "💾"
            enabled: !screen.controller.saving
            onClicked: {
                screen.forceActiveFocus()
                screen.controller.save()
            }
        }
    }
    TapHandler { onTapped: screen.forceActiveFocus() }

    ColumnLayout {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        Rectangle {
            objectName: "customerMessage"
            Layout.fillWidth: true
            visible: screen.controller.message.length > 0
            implicitHeight: message.implicitHeight + 20
            radius: 12
            color: "#C62828"
            Text { id: message; anchors.fill: parent; anchors.margins: 10; text: screen.controller.message; wrapMode: Text.WordWrap; color: "white"; font.family: Theme.fontFamily }
        }
        LabeledField {
            objectName: "customerCode"
            Layout.fillWidth: true
            visible: screen.controller.mode === "add"
            //: Lao original; faithful translation
            label: qsTr("Customer code")
            //: Lao original; faithful translation
            hint: qsTr("Generate code automatically, e.g. 101")
            inputMethodHints: Qt.ImhDigitsOnly
            text: screen.controller.code
            error: screen.controller.errors.code || ""
            onEdited: (t) => screen.controller.code = t
        }
        LabeledField {
            objectName: "customerName"
            Layout.fillWidth: true
            //: Lao original; faithful translation
            label: qsTr("Customer name")
            //: Lao original; faithful translation. A sample name
            hint: qsTr("e.g. : Mr. Lucky")
            text: screen.controller.name
            error: screen.controller.errors.name || ""
            onEdited: (t) => screen.controller.name = t
        }
        LabeledField {
            objectName: "customerAddress"
            Layout.fillWidth: true
            //: Lao original; faithful translation
            label: qsTr("Customer address")
            //: Lao original; faithful translation
            hint: qsTr("Village, district, province")
            text: screen.controller.address
            onEdited: (t) => screen.controller.address = t
        }
        LabeledField {
            objectName: "customerPhone"
            Layout.fillWidth: true
            //: Lao original; faithful translation
            label: qsTr("Phone number")
            //: Lao original; faithful translation
            hint: qsTr("The customer's phone number")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: screen.controller.phone
            onEdited: (t) => screen.controller.phone = t
        }
    }
}
