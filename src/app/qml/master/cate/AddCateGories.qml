import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The categories sheet, over the editor: choose the product's category; add, rename,
// recolour or delete categories. Green while adding, red-purple while editing.
Popup {
    id: sheet
    objectName: "categoriesSheet"
    readonly property CategoriesController controller: CategoriesController {
        session: App.session
        onCloseRequested: sheet.close()
    }
    readonly property bool editing: controller.mode === "edit"

    parent: Overlay.overlay
    modal: true
    width: parent ? parent.width : 400
    height: parent ? parent.height * 0.9 : 600
    y: parent ? parent.height - height : 0
    padding: 16
    background: Rectangle {
        radius: 24
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: sheet.editing ? "#AF4C61" : "#4CAF50" }
            GradientStop { position: 1; color: sheet.editing ? "#8C3479" : "#5DCA60" }
        }
        Rectangle { width: 48; height: 5; radius: 3; color: Qt.rgba(1, 1, 1, 0.5); anchors.horizontalCenter: parent.horizontalCenter; y: 8 }
        Text {
            visible: sheet.editing
            anchors.centerIn: parent
            rotation: -30
            //: Lao original; faithful translation
            text: qsTr("Edit")
            color: Qt.rgba(1, 1, 1, 0.10)
            font.family: Theme.fontFamily
            font.pixelSize: 120
            font.bold: true
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 12
        spacing: 10

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Text {
                anchors.centerIn: parent
                visible: sheet.controller.categories.length === 0
                //: Lao original; faithful translation
                text: qsTr("No category data")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
            ListView {
                objectName: "categoryList"
                anchors.fill: parent
                spacing: 8
                clip: true
                model: sheet.controller.categories
                delegate: SwipeDelegate {
                    id: row
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    height: 72
                    padding: 0
                    background: GlassCard {}
                    contentItem: Row {
                        leftPadding: 10
                        spacing: 12
                        Rectangle {
                            width: 40; height: 40; radius: 8
                            anchors.verticalCenter: parent.verticalCenter
                            color: row.modelData.color
                            Icon {
                                anchors.centerIn: parent
                                name: "check"
                                size: 20
                                color: sheet.controller.selectedIndex === row.index ? "white" : row.modelData.color
                            }
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            Text { text: row.modelData.name; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 15; font.bold: true }
                            //: Lao original; faithful translation. A fixed line of every category row
                            Text { text: qsTr("Count: 1 item"); color: Theme.secondaryOnGlass; font.family: Theme.fontFamily; font.pixelSize: 12 }
                            Text {
                                objectName: "categoryPrinter"
                                visible: row.modelData.printer.length > 0
                                //: Thai, Lao and English original. %1: the printer's name
                                text: qsTr("Printer: %1").arg(row.modelData.printer)
                                color: Theme.secondaryOnGlass
                                font.family: Theme.fontFamily
                                font.pixelSize: 12
                            }
                        }
                    }
                    swipe.right: Row {
                        anchors.right: parent.right
                        height: row.height
                        Rectangle {
                            objectName: "categoryEdit"
                            width: row.width * 0.2; height: row.height; color: "#1B5E20"
                            //: Lao original; faithful translation
                            Text { anchors.centerIn: parent; text: qsTr("Edit"); color: "white"; font.family: Theme.fontFamily }
                            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: { row.swipe.close(); sheet.controller.startEdit(row.index) } }
                        }
                        Rectangle {
                            objectName: "categoryPrinterAction"
                            width: row.width * 0.2; height: row.height; color: "#1565C0"
                            //: Thai, Lao and English original
                            Text { anchors.centerIn: parent; text: qsTr("Printer"); color: "white"; font.family: Theme.fontFamily }
                            TapHandler {
                                gesturePolicy: TapHandler.ReleaseWithinBounds
                                onTapped: {
                                    row.swipe.close()
                                    categoryPrinters.row = row.index
                                    categoryPrinters.openWith(row.modelData.printer)
                                }
                            }
                        }
                        Rectangle {
                            objectName: "categoryDelete"
                            width: row.width * 0.2; height: row.height; color: Theme.danger
                            //: Lao original; faithful translation
                            Text { anchors.centerIn: parent; text: qsTr("Delete"); color: "white"; font.family: Theme.fontFamily }
                            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: { row.swipe.close(); sheet.controller.remove(row.index) } }
                        }
                    }
                    onClicked: sheet.controller.select(index)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            GlassButton {
                objectName: "categoryDockBack"
                //: Lao original; faithful translation
                text: sheet.editing ? qsTr("Clear") : qsTr("Back")
                iconName: sheet.editing ? "close" : "back"
                onClicked: sheet.editing ? sheet.controller.clearDock() : sheet.controller.close()
            }
            AppTextField {
                objectName: "categoryName"
                Layout.fillWidth: true
                leftPadding: 44
                text: sheet.controller.name
                //: Lao original; faithful translation
                placeholderText: qsTr("Enter the category name")
                onTextEdited: sheet.controller.name = text
                Rectangle {
                    objectName: "categoryPalette"
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28; height: 28; radius: 14
                    color: sheet.controller.color
                    border.width: 1
                    border.color: Qt.rgba(0, 0, 0, 0.3)
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: colours.open() }
                }
            }
            GlassButton {
                objectName: "categorySave"
                //: Lao original; faithful translation
                text: qsTr("Save")
                iconName: sheet.editing ? "✎" : "＋"
                enabled: !sheet.controller.busy
                onClicked: sheet.controller.save()
            }
        }
    }

    function openColours() { colours.open() }
    function openPrinters(index) {
        categoryPrinters.row = index
        categoryPrinters.openWith(controller.categories[index].printer)
    }

    // The kitchen printer of a whole category: its products move to the printer chosen.
    PrinterListScreen {
        id: categoryPrinters
        objectName: "categoryPrinterSheet"
        property int row: -1
        onChosen: (name) => sheet.controller.setCategoryPrinter(row, name)
    }

    Popup {
        id: colours
        objectName: "categoryColours"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 16
        background: Rectangle { radius: 20; color: Theme.dialogSurface }
        Column {
            spacing: 12
            Text {
                //: Lao original; faithful translation
                text: qsTr("Choose a colour")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 17
                font.bold: true
            }
            Grid {
                columns: 5
                spacing: 10
                Repeater {
                    model: sheet.controller.palette()
                    delegate: Rectangle {
                        required property var modelData
                        width: 40; height: 40; radius: 20
                        color: modelData
                        border.width: Qt.colorEqual(sheet.controller.color, modelData) ? 3 : 1
                        border.color: "white"
                        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: sheet.controller.color = parent.modelData }
                    }
                }
            }
        }
    }
}
