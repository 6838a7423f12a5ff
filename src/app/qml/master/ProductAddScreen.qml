import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Rukvad

// The product editor, pushed with a mode ("add" or "edit") and, to edit, the product's id.
Page {
    id: screen
    objectName: "productAddScreen"
    property string mode: "add"
    property string productId
    background: GlassBackground {}

    readonly property ProductEditController controller: ProductEditController {
        session: App.session
        mode: screen.mode
        productId: screen.productId
        onCategoriesRequested: categories.open()
        onPrintersRequested: (current) => printers.openWith(current)
    }
    readonly property bool adding: controller.mode === "add"

    function openPictures() { files.open() }

    header: GlassAppBar {
        //: Thai, Lao and English original
        title: qsTr("Add/Edit Product")
        onBack: screen.controller.back()
        GlassButton {
            objectName: "productSave"
            //: Thai, Lao and English original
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

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: form.implicitHeight + 40
        clip: true

        ColumnLayout {
            id: form
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 12

            Rectangle {
                objectName: "productMessage"
                Layout.fillWidth: true
                visible: screen.controller.message.length > 0
                implicitHeight: messageText.implicitHeight + 20
                radius: 12
                color: "#C62828"
                Text {
                    id: messageText
                    anchors.fill: parent
                    anchors.margins: 10
                    text: screen.controller.message
                    wrapMode: Text.WordWrap
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
            }

            LabeledField {
                objectName: "productCategory"
                Layout.fillWidth: true
                //: Thai, Lao and English original
                label: qsTr("Category")
                text: screen.controller.categoryName
                field.readOnly: true
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: screen.controller.openCategories() }
            }
            LabeledField {
                objectName: "productCode"
                Layout.fillWidth: true
                visible: screen.adding
                //: Thai, Lao and English original
                label: qsTr("Barcode/Product code")
                //: Thai, Lao and English original
                hint: qsTr("Generate code automatically, e.g. 001")
                inputMethodHints: Qt.ImhDigitsOnly
                text: screen.controller.code
                error: screen.controller.errors.code || ""
                onEdited: (t) => screen.controller.code = t
            }
            LabeledField {
                objectName: "productName"
                Layout.fillWidth: true
                //: Thai, Lao and English original
                label: qsTr("Product name")
                //: Thai, Lao and English original
                hint: qsTr("e.g. Coke can 325 ml")
                text: screen.controller.name
                error: screen.controller.errors.name || ""
                onEdited: (t) => screen.controller.name = t
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                LabeledField {
                    objectName: "productCost"
                    Layout.fillWidth: true
                    //: Thai, Lao and English original
                    label: qsTr("Cost")
                    hint: ".00"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: screen.controller.cost
                    error: screen.controller.errors.cost || ""
                    onEdited: (t) => screen.controller.cost = t
                }
                LabeledField {
                    objectName: "productSalePrice"
                    Layout.fillWidth: true
                    //: Thai, Lao and English original
                    label: qsTr("Price/Sale")
                    hint: ".00"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: screen.controller.salePrice
                    error: screen.controller.errors.salePrice || ""
                    onEdited: (t) => screen.controller.salePrice = t
                }
            }
            LabeledField {
                objectName: "productPrinter"
                Layout.fillWidth: true
                //: Thai, Lao and English original
                label: qsTr("Printer")
                //: Thai, Lao and English original
                text: screen.controller.printer.length > 0 ? screen.controller.printer : qsTr("Select Printer")
                field.readOnly: true
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: screen.controller.openPrinters() }
            }

            GlassPanel {
                Layout.fillWidth: true
                implicitHeight: packaging.implicitHeight + 24
                ColumnLayout {
                    id: packaging
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 8
                    Repeater {
                        model: screen.controller.units
                        delegate: RowLayout {
                            required property var modelData
                            required property int index
                            Layout.fillWidth: true
                            spacing: 8
                            LabeledField {
                                objectName: "unitPrice"
                                Layout.fillWidth: true
                                //: Thai, Lao and English original. Followed by the unit id in brackets
                                label: qsTr("Selling price") + "(" + modelData.unitid + ")"
                                hint: ".00"
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                text: modelData.price
                                error: modelData.priceError || ""
                                onEdited: (t) => screen.controller.setUnitPrice(index, t)
                            }
                            LabeledField {
                                objectName: "unitQuantity"
                                Layout.preferredWidth: 110
                                //: Thai, Lao and English original
                                label: qsTr("Unit")
                                hint: "1"
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                text: modelData.quantity
                                error: modelData.quantityError || ""
                                onEdited: (t) => screen.controller.setUnitQuantity(index, t)
                            }
                            GlassIconButton {
                                objectName: "unitRemove"
                                color: Theme.danger
                                iconName: "close"
                                onClicked: screen.controller.removeUnit(index)
                            }
                        }
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        GlassButton {
                            //: Thai, Lao and English original
                            text: qsTr("Calculate selling price")
                        }
                        GlassButton {
                            objectName: "addPackaging"
                            //: Thai, Lao and English original
                            text: qsTr("Add packaging")
                            onClicked: screen.controller.addPackaging()
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    //: Thai, Lao and English original
                    text: qsTr("Photo")
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.bold: true
                    Layout.fillWidth: true
                }
                GlassButton {
                    objectName: "pickPictures"
                    //: Thai, Lao and English original
                    text: qsTr("Choose from gallery")
                    onClicked: files.open()
                }
                GlassButton {
                    objectName: "takePhoto"
                    //: Thai, Lao and English original
                    text: qsTr("Camera")
                    onClicked: screen.controller.takePhoto()
                }
            }
            Rectangle {
                Layout.fillWidth: true
                visible: screen.controller.pictures.length === 0
                implicitHeight: width / 3
                radius: 16
                color: Qt.rgba(1, 1, 1, 0.12)
                GlassButton {
                    anchors.centerIn: parent
                    //: Thai, Lao and English original
                    text: qsTr("AddPhotoProduct")
                    onClicked: files.open()
                }
            }
            ReorderableImageGrid {
                objectName: "pictureGrid"
                Layout.fillWidth: true
                Layout.preferredHeight: height
                visible: screen.controller.pictures.length > 0
                controller: screen.controller
                onAddRequested: files.open()
            }
        }
    }

    FileDialog {
        id: files
        fileMode: FileDialog.OpenFiles
        //: English original; faithful translation. The file picker's filter
        nameFilters: [qsTr("Pictures") + " (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"]
        onAccepted: screen.controller.addPictures(selectedFiles)
    }

    AddCateGories { id: categories }
    PrinterListScreen {
        id: printers
        onChosen: (name) => screen.controller.printer = name
    }
}
