import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The printer editor, pushed with a mode ("add" or "edit") and, to edit, the printer's id.
// Paper width, name, model, the address (Ethernet) or the device search (Bluetooth, USB),
// the three switches, and PRINT TEST; SAVE checks the fields and closes the page.
Page {
    id: screen
    objectName: "createPrinterPage"
    property string mode: "add"
    property string configId
    background: GlassBackground {}

    readonly property PrinterEditController controller: PrinterEditController {
        id: edit
        session: App.session
        mode: screen.mode
        configId: screen.configId
        onMessageShown: (message, error) => {
            snackText.text = message
            snack.background.color = error ? "#C62828" : "#323232"
            snack.open()
            snackTimer.restart()
        }
        onDeviceSearchRequested: (model) => {
            deviceSheet.model = model
            deviceSheet.open()
        }
    }

    header: GlassAppBar {
        //: The printer editor's title in both modes
        title: qsTr("Create printer")
        onBack: edit.back()
        GlassButton {
            objectName: "printerSave"
            text: qsTr("SAVE")
            iconName: "💾"
            onClicked: {
                screen.forceActiveFocus()
                edit.save()
            }
        }
    }
    TapHandler { onTapped: screen.forceActiveFocus() }

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 32
        clip: true
        ColumnLayout {
            id: form
            x: 16
            y: 16
            width: Math.min(parent.width - 32, 720)
            spacing: 12

            // A card is as tall as what it holds: the form's rows never run into each other.
            GlassCard {
                Layout.fillWidth: true
                Layout.preferredHeight: mainFields.implicitHeight + 32
                ColumnLayout {
                    id: mainFields
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 16
                    spacing: 10
                    Text { text: qsTr("Paper width"); color: "white"; font.family: Theme.fontFamily; font.pixelSize: 14; font.bold: true }
                    ComboBox {
                        objectName: "printerPaper"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 48
                        model: edit.paperWidths
                        currentIndex: Math.max(0, edit.paperWidths.indexOf(edit.paperWidth))
                        onActivated: (i) => edit.paperWidth = edit.paperWidths[i]
                    }
                    LabeledField {
                        objectName: "printerName"
                        Layout.fillWidth: true
                        //: Lao original; faithful translation
                        label: qsTr("Printer name")
                        hint: qsTr("Enter printer name")
                        text: edit.name
                        error: edit.errors.name || ""
                        onEdited: (t) => edit.name = t
                    }
                    //: Lao original; faithful translation
                    Text { text: qsTr("Printer type"); color: "white"; font.family: Theme.fontFamily; font.pixelSize: 14; font.bold: true }
                    ComboBox {
                        id: modelBox
                        objectName: "printerModel"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 48
                        model: edit.models
                        textRole: "label"
                        valueRole: "model"
                        currentIndex: Math.max(0, indexOfValue(edit.model))
                        onActivated: edit.model = currentValue
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: edit.showsAddress
                        spacing: 10
                        LabeledField {
                            objectName: "printerIp"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 3
                            label: qsTr("Printer IP address")
                            hint: qsTr("e.g. 192.168.1.50")
                            text: edit.ipAddress
                            error: edit.errors.ipAddress || ""
                            onEdited: (t) => edit.ipAddress = t
                        }
                        LabeledField {
                            objectName: "printerPort"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: qsTr("Port")
                            hint: "9100"
                            inputMethodHints: Qt.ImhDigitsOnly
                            text: edit.port
                            error: edit.errors.port || ""
                            onEdited: (t) => edit.port = t
                        }
                    }
                    // Beyond the form: look for printers that take jobs on port 9100, over the
                    // addresses shown here (this till's network to start with).
                    LabeledField {
                        objectName: "printerFindRange"
                        Layout.fillWidth: true
                        visible: edit.showsAddress
                        //: English original; faithful translation
                        label: qsTr("Addresses to search")
                        hint: "192.168.1.1-192.168.1.254"
                        text: edit.probeRange
                        onEdited: (t) => edit.probeRange = t
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: edit.showsAddress
                        GlassButton {
                            objectName: "printerFind"
                            text: edit.finding ? qsTr("Cancel") : qsTr("Find on the network")
                            iconName: "search"
                            onClicked: edit.finding ? edit.cancelFind() : edit.findOnNetwork()
                        }
                        ProgressBar {
                            Layout.fillWidth: true
                            visible: edit.finding
                            from: 0
                            to: Math.max(1, edit.findTotal)
                            value: edit.findDone
                        }
                    }
                    Text {
                        objectName: "printerFindStatus"
                        visible: edit.showsAddress && edit.findStatus.length > 0
                        text: edit.findStatus
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                    }
                    Flow {
                        Layout.fillWidth: true
                        visible: edit.showsAddress
                        spacing: 6
                        Repeater {
                            model: edit.found
                            delegate: GlassButton {
                                required property string modelData
                                text: modelData
                                onClicked: edit.useFound(modelData)
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        visible: edit.searchesDevices
                        GlassButton {
                            objectName: "printerSearch"
                            //: Lao original; faithful translation
                            text: qsTr("Search for printers")
                            iconName: "search"
                            onClicked: edit.openDeviceSearch()
                        }
                        Text {
                            objectName: "printerDevice"
                            visible: edit.chosenDeviceText.length > 0
                            text: edit.chosenDeviceText
                            color: "white"
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                    }
                }
            }

            GlassCard {
                Layout.fillWidth: true
                Layout.preferredHeight: switches.implicitHeight + 32
                ColumnLayout {
                    id: switches
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 16
                    spacing: 4
                    Text { text: qsTr("Advanced settings"); color: "white"; font.family: Theme.fontFamily; font.pixelSize: 16; font.bold: true }
                    SettingSwitch {
                        objectName: "printerReceipts"
                        //: Lao original; faithful translation
                        label: qsTr("Print receipts")
                        checked: edit.printReceipts
                        onToggled: edit.printReceipts = checked
                    }
                    SettingSwitch {
                        objectName: "printerAuto"
                        //: Lao original; faithful translation
                        label: qsTr("Print receipts automatically")
                        checked: edit.autoPrint
                        onToggled: edit.autoPrint = checked
                    }
                    SettingSwitch {
                        objectName: "printerKitchen"
                        //: Lao original; faithful translation
                        label: qsTr("Print to the kitchen")
                        checked: edit.printkitchen
                        onToggled: edit.printkitchen = checked
                    }
                }
            }

            GradientButton {
                objectName: "printerTest"
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                text: qsTr("PRINT TEST")
                iconName: "🖨"
                enabled: !edit.testRunning
                onClicked: edit.testPrint()
            }
        }
    }

    // A switch with its label at the left, white on glass, the whole row its target.
    component SettingSwitch: Switch {
        id: control
        property string label
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        text: label
        contentItem: Text {
            leftPadding: control.indicator.width + control.spacing
            verticalAlignment: Text.AlignVCenter
            text: control.label
            color: "white"
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: 15
        }
    }

    CreatePrinterBottomSheet {
        id: deviceSheet
        onChosen: (device) => edit.chooseDevice(device)
    }

    Popup {
        id: snack
        objectName: "printerMessage"
        parent: Overlay.overlay
        x: (parent.width - width) / 2
        y: parent.height - height - 24
        width: Math.min(parent.width - 32, 480)
        height: snackText.implicitHeight + 24
        background: Rectangle { radius: 8; color: "#C62828" }
        Text { id: snackText; objectName: "printerMessageText"; anchors.centerIn: parent; width: parent.width - 24; wrapMode: Text.WordWrap; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 14 }
        Timer { id: snackTimer; interval: 4000; onTriggered: snack.close() }
    }
}
