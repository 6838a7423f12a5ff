import QtQuick
import QtQuick.Controls
import Rukvad

// "ຕັ້ງຄ່າ evqr code": the merchant id and category code of the Lao QR codes, for the device
// (target "device", the Lao QR page's own codes) or for the server (target "server", the
// shop's bank settings). An empty or over-long field is refused with what is wrong; a saved
// pair closes the popup.
Popup {
    id: popup
    property alias target: settings.target
    readonly property EvqrSettingsController controller: EvqrSettingsController {
        id: settings
        session: App.session
        onSaved: popup.close()
        onValuesChanged: {
            mcidField.text = settings.mcid
            mccField.text = settings.mcc
        }
    }

    // Opens with the given values, or with what the target keeps when none are given.
    function openWith(mcid, mcc) {
        if (mcid === undefined)
            settings.load()
        else
            settings.setValues(mcid, mcc)
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width * 0.9 : 360, 400)
    height: column.implicitHeight + 48
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 0
    background: DialogSurface { radius: 24 }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 14

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            //: Lao original; faithful translation
            text: qsTr("EVQR code settings")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
        }
        AppTextField {
            id: mcidField
            objectName: "evqrMcid"
            width: parent.width
            leftPadding: 40
            placeholderText: "MCID"
            hasError: settings.error !== ""
            Icon { name: "password"; size: 18; color: "#555"; x: 12; anchors.verticalCenter: parent.verticalCenter }
        }
        AppTextField {
            id: mccField
            objectName: "evqrMcc"
            width: parent.width
            leftPadding: 40
            placeholderText: "MCC"
            inputMethodHints: Qt.ImhDigitsOnly
            hasError: settings.error !== ""
            Icon { name: "password"; size: 18; color: "#555"; x: 12; anchors.verticalCenter: parent.verticalCenter }
        }
        Text {
            objectName: "evqrSettingsError"
            width: parent.width
            visible: text !== ""
            wrapMode: Text.WordWrap
            text: settings.error
            color: "#FFE082"
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        GlassButton {
            objectName: "evqrSave"
            anchors.horizontalCenter: parent.horizontalCenter
            enabled: !settings.saving
            //: Lao original; faithful translation
            text: qsTr("Save code")
            onClicked: settings.save(mcidField.text, mccField.text)
        }
    }
}
