<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lo_LA">
<context>
    <name>AccountController</name>
    <message>
        <source>Shop name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຊື່ ຮ້ານ</translation>
    </message>
    <message>
        <source>Address</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ທີ່ຢູ່</translation>
    </message>
    <message>
        <source>Phone number</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເບີໂທ</translation>
    </message>
    <message>
        <source>E-mail</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ອິເມວ</translation>
    </message>
    <message>
        <source>Promotion message</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ໂປຣໂມຊັນ ຂໍ້ຄວາມ</translation>
    </message>
    <message>
        <source>Upload cancelled. The picture was not changed.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຍົກເລີກການອັບໂຫລດແລ້ວ. ຮູບບໍ່ໄດ້ປ່ຽນ.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>English original; faithful translation. %1: the reason</extracomment>
        <translation>ບັນທຶກບໍ່ສຳເລັດ: %1</translation>
    </message>
    <message>
        <source>No camera is available on this device</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບໍ່ພົບກ້ອງໃນເຄື່ອງນີ້</translation>
    </message>
</context>
<context>
    <name>AccountScreen</name>
    <message>
        <source>My shop</source>
        <extracomment>Sample title; a fixed text</extracomment>
        <translation>ຮ້ານຂອງຂ້ອຍ</translation>
    </message>
    <message>
        <source>Change password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ປ່ຽນລະຫັດຜ່ານ</translation>
    </message>
    <message>
        <source>Bank QR picture</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຮູບ QR ທະນາຄານ</translation>
    </message>
    <message>
        <source>Payment QR code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຄິວອາໂຄດຊຳລະເງິນ</translation>
    </message>
</context>
<context>
    <name>AddCateGories</name>
    <message>
        <source>Edit</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ແກ້ໄຂ</translation>
    </message>
    <message>
        <source>No category data</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບໍ່ມີຂໍ້ມູນຫມວດ</translation>
    </message>
    <message>
        <source>Count: 1 item</source>
        <extracomment>Lao original; faithful translation. A fixed line of every category row</extracomment>
        <translation>ຈຳນວນ: 1 ລາຍການ</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລົບ</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເຄຍ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ກັບຄືນ</translation>
    </message>
    <message>
        <source>Enter the category name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ປ້ອນຊື່ຫມວດ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບັນທຶກ</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເລືອກສີ</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <extracomment>Thai, Lao and English original. %1: the printer&apos;s name</extracomment>
        <translation>ເຄື່ອງພິມ: %1</translation>
    </message>
    <message>
        <source>Printer</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ເຄື່ອງພິມ</translation>
    </message>
</context>
<context>
    <name>AnimatedPrinterWarning</name>
    <message>
        <source>Cannot connect to the printer!</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບໍ່ສາມາດເຊື່ອມຕໍ່ເຄື່ອງພິມ !</translation>
    </message>
</context>
<context>
    <name>ApiBase</name>
    <message>
        <source>An error occurred on the server.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເກີດຂໍ້ຜິດພາດຈາກເຊີບເວີ.</translation>
    </message>
    <message>
        <source>Table %1 exists already, choose a new table.</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>ໂຕ໋ະ %1 ມີແລ້ວ ເລືອກໂຕ໋ະໃຫມ່.</translation>
    </message>
    <message>
        <source>Bill %1 exists already, choose a new table.</source>
        <extracomment>Lao original; faithful translation. %1: the bill&apos;s (table&apos;s) id</extracomment>
        <translation>ບິນ %1 ມີແລ້ວ ເລືອກໂຕ໋ະໃຫມ່.</translation>
    </message>
    <message>
        <source>Product group %1 exists already.</source>
        <extracomment>Lao original; faithful translation. %1: the product group&apos;s id</extracomment>
        <translation>ກຸ່ມສິນຄ້າ %1 ມີແລ້ວ.</translation>
    </message>
</context>
<context>
    <name>BankQrSheetController</name>
    <message>
        <source>Link copied to clipboard!</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຄັດລອກລິ້ງແລ້ວ!</translation>
    </message>
    <message>
        <source>No QR Code data to share.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບໍ່ມີຂໍ້ມູນ QR Code ເພື່ອແບ່ງປັນ.</translation>
    </message>
    <message>
        <source>No QR Code data to save.</source>
        <translation>ບໍ່ມີຂໍ້ມູນ QR Code ເພື່ອບັນທຶກ.</translation>
    </message>
    <message>
        <source>Failed to get render boundary for QR Code.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບໍ່ສາມາດສ້າງຮູບ QR Code ໄດ້.</translation>
    </message>
    <message>
        <source>Error sharing QR Code: %1</source>
        <extracomment>English original; faithful translation. %1: what went wrong</extracomment>
        <translation>ແບ່ງປັນ QR Code ບໍ່ສຳເລັດ: %1</translation>
    </message>
    <message>
        <source>QR Code shared successfully!</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ແບ່ງປັນ QR Code ສຳເລັດ!</translation>
    </message>
    <message>
        <source>Error saving QR Code: %1</source>
        <extracomment>English original; faithful translation. %1: what went wrong</extracomment>
        <translation>ບັນທຶກ QR Code ບໍ່ສຳເລັດ: %1</translation>
    </message>
    <message>
        <source>QR Code saved to %1</source>
        <extracomment>English original; faithful translation. %1: the file</extracomment>
        <translation>ບັນທຶກ QR Code ໄວ້ທີ່ %1</translation>
    </message>
</context>
<context>
    <name>BeautifulDrawer</name>
    <message>
        <source>ID: %1</source>
        <extracomment>English original; faithful translation. %1: the shop&apos;s id</extracomment>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ຕັ້ງຄ່າ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ຄົ້ນຫາ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>ເວີຊັນ</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ອອກລະບົບ</translation>
    </message>
</context>
<context>
    <name>CatalogCsvTexts</name>
    <message>
        <source>Line %1, column %2: %3</source>
        <extracomment>English original; faithful translation. %1: line, %2: column, %3: what is wrong</extracomment>
        <translation>ແຖວ %1, ຖັນ %2: %3</translation>
    </message>
    <message>
        <source>Line %1, column %2 (%3): %4</source>
        <extracomment>English original; faithful translation. %1: line, %2: column, %3: the column&apos;s name, %4: what is wrong</extracomment>
        <translation>ແຖວ %1, ຖັນ %2 (%3): %4</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ໄຟລ໌ນີ້ບໍ່ແມ່ນຂໍ້ຄວາມ UTF-8.</translation>
    </message>
    <message>
        <source>A quote inside a field that is not quoted.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ມີເຄື່ອງໝາຍ &quot; ຢູ່ໃນຊ່ອງທີ່ບໍ່ໄດ້ຢູ່ໃນ &quot; &quot;.</translation>
    </message>
    <message>
        <source>Text after a closing quote.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ມີຂໍ້ຄວາມຫຼັງເຄື່ອງໝາຍ &quot; ປິດ.</translation>
    </message>
    <message>
        <source>A quote is never closed.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເຄື່ອງໝາຍ &quot; ບໍ່ໄດ້ປິດ.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ໄຟລ໌ຫວ່າງເປົ່າ.</translation>
    </message>
    <message>
        <source>Expected the column &quot;%1&quot;.</source>
        <extracomment>English original; faithful translation. %1: the column&apos;s expected name</extracomment>
        <translation>ຕ້ອງເປັນຖັນ &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Expected 10 columns, found %1.</source>
        <extracomment>English original; faithful translation. %1: the number of columns found</extracomment>
        <translation>ຕ້ອງມີ 10 ຖັນ, ພົບ %1.</translation>
    </message>
    <message>
        <source>Not a number.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບໍ່ແມ່ນຕົວເລກ.</translation>
    </message>
    <message>
        <source>A negative number.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເປັນຕົວເລກຕິດລົບ.</translation>
    </message>
    <message>
        <source>More than 12 digits.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເກີນ 12 ຕົວເລກ.</translation>
    </message>
    <message>
        <source>The product code is empty.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ລະຫັດສິນຄ້າຫວ່າງເປົ່າ.</translation>
    </message>
    <message>
        <source>The product name is empty.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຊື່ສິນຄ້າຫວ່າງເປົ່າ.</translation>
    </message>
    <message>
        <source>The unit id is already used on line %1.</source>
        <extracomment>English original; faithful translation. %1: the line where it was first used</extracomment>
        <translation>ລະຫັດຫົວໜ່ວຍນີ້ໃຊ້ແລ້ວໃນແຖວ %1.</translation>
    </message>
    <message>
        <source>A unit without a unit id.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ມີຫົວໜ່ວຍທີ່ບໍ່ມີລະຫັດ.</translation>
    </message>
    <message>
        <source>Differs from the first row of product %1.</source>
        <extracomment>English original; faithful translation. %1: the product code</extracomment>
        <translation>ບໍ່ກົງກັບແຖວທຳອິດຂອງສິນຄ້າ %1.</translation>
    </message>
    <message>
        <source>The unit id %1 belongs to product %2 on this till.</source>
        <extracomment>English original; faithful translation. %1: the unit id, %2: the product code</extracomment>
        <translation>ລະຫັດຫົວໜ່ວຍ %1 ເປັນຂອງສິນຄ້າ %2 ໃນເຄື່ອງນີ້ແລ້ວ.</translation>
    </message>
</context>
<context>
    <name>CategoriesController</name>
    <message>
        <source>%1 was not moved: %2</source>
        <extracomment>English original; faithful translation. %1: the product, %2: the reason</extracomment>
        <translation>%1 ບໍ່ໄດ້ຍ້າຍ: %2</translation>
    </message>
    <message>
        <source>Please enter the category name</source>
        <extracomment>English original; faithful translation. Under the categories sheet&apos;s name field</extracomment>
        <translation>ກະລຸນາປ້ອນຊື່ໝວດໝູ່</translation>
    </message>
</context>
<context>
    <name>CategoryChips</name>
    <message>
        <source>All</source>
        <extracomment>Lao original; faithful translation. The chip of every category</extracomment>
        <translation>ທັງໝົດ</translation>
    </message>
</context>
<context>
    <name>ChangePasswordController</name>
    <message>
        <source>New passwords do not match</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລະຫັດໃໝ່ບໍ່ຕົງກັນ</translation>
    </message>
    <message>
        <source>The old password is incorrect</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລະຫັດເກົ່າບໍ່ຖືກຕ້ອງ</translation>
    </message>
    <message>
        <source>Enter a new password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ກະລຸນາໃສ່ລະຫັດຜ່ານໃໝ່</translation>
    </message>
    <message>
        <source>The new password must differ from the old one</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ລະຫັດຜ່ານໃໝ່ຕ້ອງບໍ່ຄືກັບລະຫັດເກົ່າ</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPopup</name>
    <message>
        <source>Change password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ປ່ຽນລະຫັດຜ່ານ</translation>
    </message>
    <message>
        <source>Old password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລະຫັດເກົ່າ</translation>
    </message>
    <message>
        <source>New password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລະຫັດໃໝ່</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຢືນຢັນລະຫັດໃໝ່</translation>
    </message>
    <message>
        <source>Save new password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບັນທຶກລະຫັດໃໝ່</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍົກເລີກ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຢືນຢັນ</translation>
    </message>
</context>
<context>
    <name>CreateEVQRPopup</name>
    <message>
        <source>BCEL EMV QR Code</source>
        <extracomment>The bank&apos;s name for the code; the same in every language</extracomment>
        <translation>BCEL EMV QR Code</translation>
    </message>
    <message>
        <source>Amount: %1</source>
        <extracomment>Lao original; faithful translation. %1: the amount to pay, formatted</extracomment>
        <translation>ຍອດເງິນ: %1</translation>
    </message>
</context>
<context>
    <name>CreatePrinterBottomSheet</name>
    <message>
        <source>Bluetooth printers</source>
        <extracomment>The device sheet&apos;s title</extracomment>
        <translation>ເຄື່ອງພິມ Bluetooth</translation>
    </message>
    <message>
        <source>USB printers</source>
        <translation>ເຄື່ອງພິມ USB</translation>
    </message>
</context>
<context>
    <name>CreatePrinterGlassPage</name>
    <message>
        <source>Create printer</source>
        <extracomment>The printer editor&apos;s title in both modes</extracomment>
        <translation>ສ້າງເຄື່ອງພິມ</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ບັນທຶກ</translation>
    </message>
    <message>
        <source>Paper width</source>
        <translation>ຄວາມກວ້າງເຈ້ຍ</translation>
    </message>
    <message>
        <source>Printer name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຊື່ເຄື່ອງພີມ</translation>
    </message>
    <message>
        <source>Enter printer name</source>
        <translation>ປ້ອນຊື່ເຄື່ອງພິມ</translation>
    </message>
    <message>
        <source>Printer type</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ປະເພດເຄື່ອງພິມ</translation>
    </message>
    <message>
        <source>Printer IP address</source>
        <translation>ທີ່ຢູ່ IP ເຄື່ອງພິມ</translation>
    </message>
    <message>
        <source>e.g. 192.168.1.50</source>
        <translation>ຕົວຢ່າງ 192.168.1.50</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ພອດ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ຍົກເລີກ</translation>
    </message>
    <message>
        <source>Find on the network</source>
        <translation>ຄົ້ນຫາໃນເຄືອຂ່າຍ</translation>
    </message>
    <message>
        <source>Search for printers</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຄົ້ນຫາເຄື່ອງພີມ</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>ການຕັ້ງຄ່າຂັ້ນສູງ</translation>
    </message>
    <message>
        <source>Print receipts</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ພິມໃບຮັບເງິນ</translation>
    </message>
    <message>
        <source>Print receipts automatically</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ພິມໃບຮັບເງິນແບບອັດຕະໂນມັດ</translation>
    </message>
    <message>
        <source>Print to the kitchen</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ພິມເຂົ້າຄົວ</translation>
    </message>
    <message>
        <source>PRINT TEST</source>
        <translation>ທົດສອບການພິມ</translation>
    </message>
    <message>
        <source>Addresses to search</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ທີ່ຢູ່ທີ່ຈະຄົ້ນຫາ</translation>
    </message>
</context>
<context>
    <name>CustomerAddScreen</name>
    <message>
        <source>Add/Edit customer</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເພີ່ມ/ແກ້ໄຂລູກຄ້າ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບັນທຶກ</translation>
    </message>
    <message>
        <source>Customer code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລະຫັດລູກຄ້າ</translation>
    </message>
    <message>
        <source>Generate code automatically, e.g. 101</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສ້າງລະຫັດ ອັດຕະໂນມັດ ເຊັ່ນ 101</translation>
    </message>
    <message>
        <source>Customer name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຊື່ລູກຄ້າ</translation>
    </message>
    <message>
        <source>e.g. : Mr. Lucky</source>
        <extracomment>Lao original; faithful translation. A sample name</extracomment>
        <translation>ເຊັ່ນ : ທ່ານ ມີໂຊກ</translation>
    </message>
    <message>
        <source>Customer address</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ທີ່ຢູ່ລູກຄ້າ</translation>
    </message>
    <message>
        <source>Village, district, province</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບ້ານ ເມືອງ ແຂວງ</translation>
    </message>
    <message>
        <source>Phone number</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເບີໂທລະສັບ</translation>
    </message>
    <message>
        <source>The customer&apos;s phone number</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເບີໂທລະສັບລູກຄ້າ</translation>
    </message>
</context>
<context>
    <name>CustomerCard</name>
    <message>
        <source>Phone: %1</source>
        <extracomment>English original; faithful translation. %1: the phone number</extracomment>
        <translation>ເບີໂທ: %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <extracomment>English original; faithful translation. %1: the address</extracomment>
        <translation>ທີ່ຢູ່: %1</translation>
    </message>
</context>
<context>
    <name>CustomerEditController</name>
    <message>
        <source>Please enter the code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ກະລຸນາປ້ອນລະຫັດ</translation>
    </message>
    <message>
        <source>Please enter the customer&apos;s name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ກະລຸນາປ້ອນຊື່ລູກຄ້າ</translation>
    </message>
    <message>
        <source>This code already exists. Please enter a new code.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລະຫັດສິນຄ້ານີ້ມີແລ້ວ ກະລຸນາໃສ່ລະຫັດໃໝ່.</translation>
    </message>
    <message>
        <source>Upload failed: %1</source>
        <extracomment>Thai original; faithful translation. %1: the reason</extracomment>
        <translation>อัปโหลดล้มเหลว: %1</translation>
    </message>
</context>
<context>
    <name>CustomerListScreen</name>
    <message>
        <source>All</source>
        <extracomment>Lao original &quot;ທັງໝົດ&quot;; faithful translation</extracomment>
        <translation>ທັງໝົດ</translation>
    </message>
    <message>
        <source>Call staff</source>
        <extracomment>Lao original &quot;ເອີ້ນພະນັກງານ&quot;; faithful translation</extracomment>
        <translation>ເອີ້ນພະນັກງານ</translation>
    </message>
    <message>
        <source>Food follow-up</source>
        <extracomment>Lao original &quot;ຕາມອາຫານ&quot;; faithful translation</extracomment>
        <translation>ຕາມອາຫານ</translation>
    </message>
    <message>
        <source>Check bill</source>
        <extracomment>Lao original &quot;ເຊັກບິນ&quot;; faithful translation</extracomment>
        <translation>ເຊັກບິນ</translation>
    </message>
    <message>
        <source>No notifications</source>
        <extracomment>Lao original &quot;ບໍ່ມີ ແຈ້ງເຕືອນ&quot;; faithful translation</extracomment>
        <translation>ບໍ່ມີ ແຈ້ງເຕືອນ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Lao original &quot;ກົດຢືນຢັນ&quot;; faithful translation</extracomment>
        <translation>ກົດຢືນຢັນ</translation>
    </message>
</context>
<context>
    <name>CustomerScreen</name>
    <message>
        <source>Search product name/code...</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ຄົ້ນຫາສິນຄ້າ ຊື່/ລະຫັດ...</translation>
    </message>
</context>
<context>
    <name>DateFilterController</name>
    <message>
        <source>Select date</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເລືອກວັນທີ່</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>ວັນທີ່ສິ້ນສຸດຢູ່ກ່ອນວັນທີ່ເລີ່ມ.</translation>
    </message>
    <message>
        <source>A report covers at most one year.</source>
        <translation>ລາຍງານໜຶ່ງຄັ້ງໄດ້ບໍ່ເກີນໜຶ່ງປີ.</translation>
    </message>
</context>
<context>
    <name>DateFilterSheet</name>
    <message>
        <source>Choose the conditions</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເລືອກເງືອນໄຂ</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ປິດ</translation>
    </message>
    <message>
        <source>Start date</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ວັນທີ່ ເລີ່ມ</translation>
    </message>
    <message>
        <source>End date</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ວັນທີ່ ສິ້ນສຸດ</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເຄຍ</translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລາຍງານ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຍົກເລີກ</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຕົກລົງ</translation>
    </message>
</context>
<context>
    <name>DateRangePicker</name>
    <message>
        <source>Tap a day</source>
        <extracomment>English original; faithful translation. Over the calendar of one date</extracomment>
        <translation>ແຕະເລືອກວັນທີ່</translation>
    </message>
    <message>
        <source>Tap the last day</source>
        <extracomment>English original; faithful translation. Over the calendar, once the first day of a range is chosen</extracomment>
        <translation>ແຕະວັນທີ່ສຸດທ້າຍ</translation>
    </message>
    <message>
        <source>Tap the first day</source>
        <extracomment>English original; faithful translation. Over the calendar, before a range is chosen</extracomment>
        <translation>ແຕະວັນທີ່ເລີ່ມຕົ້ນ</translation>
    </message>
</context>
<context>
    <name>DrawerItem</name>
    <message>
        <source>Home</source>
        <translation>ໜ້າຫຼັກ</translation>
    </message>
    <message>
        <source>Master data</source>
        <translation>ຂໍ້ມູນຫຼັກ</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>ສິນຄ້າ</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>ລູກຄ້າ</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>ອັດຕາແລກປ່ຽນ</translation>
    </message>
    <message>
        <source>Sales summary</source>
        <translation>ລາຍງານ ຍອດຂາຍ</translation>
    </message>
    <message>
        <source>Report by product</source>
        <translation>ລາຍງານຕາມສິນຄ້າ</translation>
    </message>
    <message>
        <source>By document</source>
        <translation>ຕາມ ເອກະສານ</translation>
    </message>
    <message>
        <source>Purchase summary</source>
        <translation>ລາຍງານ ຍອດຊື້</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>ສະຕ໋ອກ</translation>
    </message>
    <message>
        <source>Stock on hand (items)</source>
        <translation>ສິນຄ້າ ຄົງເຫລືອ</translation>
    </message>
    <message>
        <source>Stock on hand (value)</source>
        <translation>ມູນຄ່າ ຄົງເຫລືອ</translation>
    </message>
    <message>
        <source>Profit &amp; expense summary</source>
        <translation>ສະຫລຸບ ຍອດ ກຳໄລ-ລ່າຍຈ່າຍ</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>ກຳໄລ ເບື້ອງຕົ້ນ</translation>
    </message>
    <message>
        <source>Net profit after expense</source>
        <translation>ກຳໄລ ລົບລາຍຈ່າຍ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ຕັ້ງຄ່າ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ຊ່ວຍເຫຼືອ</translation>
    </message>
    <message>
        <source>Branch/Warehouse</source>
        <extracomment>Lao original; faithful translation. The branch and warehouse list</extracomment>
        <translation>ສາຂາ/ສາງ</translation>
    </message>
</context>
<context>
    <name>EvqrSettingsController</name>
    <message>
        <source>Enter the merchant id (MCID).</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ກະລຸນາປ້ອນລະຫັດຮ້ານຄ້າ (MCID).</translation>
    </message>
    <message>
        <source>The merchant id (MCID) is too long: at most %1 characters.</source>
        <extracomment>English original; faithful translation. %1: the most characters allowed</extracomment>
        <translation>ລະຫັດຮ້ານຄ້າ (MCID) ຍາວເກີນໄປ: ບໍ່ເກີນ %1 ຕົວອັກສອນ.</translation>
    </message>
    <message>
        <source>Enter the merchant category code (MCC).</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ກະລຸນາປ້ອນລະຫັດປະເພດຮ້ານຄ້າ (MCC).</translation>
    </message>
    <message>
        <source>The merchant category code (MCC) is too long: at most %1 characters.</source>
        <extracomment>English original; faithful translation. %1: the most characters allowed</extracomment>
        <translation>ລະຫັດປະເພດຮ້ານຄ້າ (MCC) ຍາວເກີນໄປ: ບໍ່ເກີນ %1 ຕົວອັກສອນ.</translation>
    </message>
</context>
<context>
    <name>EvqrSettingsPopup</name>
    <message>
        <source>EVQR code settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕັ້ງຄ່າ evqr code</translation>
    </message>
    <message>
        <source>Save code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບັນທຶກລະຫັດ</translation>
    </message>
</context>
<context>
    <name>ExchangeRateScreen</name>
    <message>
        <source>Updated: %1</source>
        <translation>ອັບເດດ: %1</translation>
    </message>
    <message>
        <source>Base: LAK</source>
        <translation>ສະກຸນເງິນຫຼັກ: LAK</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>ເປີດໃຊ້</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ປິດ</translation>
    </message>
    <message>
        <source>Sell %1</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຂາຍ %1</translation>
    </message>
    <message>
        <source>Enable currency</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເປີດໃຊ້ສະກຸນເງິນ</translation>
    </message>
    <message>
        <source>Edit rate</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ແກ້ໄຂອັດຕາ</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>ແກ້ໄຂ %1</translation>
    </message>
    <message>
        <source>Sell rate</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ອັດຕາຂາຍ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຍົກເລີກ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບັນທຶກ</translation>
    </message>
</context>
<context>
    <name>FallbackSecureStore</name>
    <message>
        <source>The system keyring did not answer; this session keeps its data in a private file on this till.</source>
        <translation>ບ່ອນເກັບລະຫັດຂອງລະບົບບໍ່ຕອບສະໜອງ, ຮອບນີ້ຈະເກັບຂໍ້ມູນໄວ້ໃນໄຟລ໌ສ່ວນຕົວຂອງເຄື່ອງນີ້</translation>
    </message>
</context>
<context>
    <name>GlassIdDialog</name>
    <message>
        <source>Quantity to cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຈຳນວນທີ່ຕ້ອງການຍົກເລິກ</translation>
    </message>
    <message>
        <source>Please enter your ID</source>
        <extracomment>English original; faithful translation. Shown when the field is left blank</extracomment>
        <translation>ກະລຸນາປ້ອນ ID ຂອງທ່ານ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍົກເລີກ</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕົກລົງ</translation>
    </message>
</context>
<context>
    <name>GlassKeypadPage</name>
    <message>
        <source>OK</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕົກລົງ</translation>
    </message>
</context>
<context>
    <name>GlassLaoQRApp</name>
    <message>
        <source>Today&apos;s total</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍອດວັນນີ້</translation>
    </message>
    <message>
        <source>Value %1₭</source>
        <extracomment>Lao original; faithful translation. %1: the sum of the listed payments</extracomment>
        <translation>ມູ່ນຄ່າ %1₭</translation>
    </message>
    <message>
        <source>Create QR</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສ້າງ QR</translation>
    </message>
</context>
<context>
    <name>GlassPopup</name>
    <message>
        <source>Close</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ປິດ</translation>
    </message>
</context>
<context>
    <name>GlassQRScannerScreen</name>
    <message>
        <source>No camera is available on this device</source>
        <translation>ບໍ່ພົບກ້ອງໃນເຄື່ອງນີ້</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ຍົກເລີກ</translation>
    </message>
    <message>
        <source>Type the code</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ພິມລະຫັດ</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຕົກລົງ</translation>
    </message>
    <message>
        <source>Scan QR code/Barcode</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ສະແກນ QR ໂຄດ/ບາໂຄດ</translation>
    </message>
</context>
<context>
    <name>GlassSendMailDialog</name>
    <message>
        <source>Account created, ready to use.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສ້າງບັນຊີສຳເລັດ ພ້ອມໃຊ້ງານ.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ປິດອອກ</translation>
    </message>
</context>
<context>
    <name>HelpSupportPage</name>
    <message>
        <source>Help</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຊ່ວຍເຫຼືອ (Help)</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Search product name/code...</source>
        <translation>ຄົ້ນຫາສິນຄ້າ ຊື່/ລະຫັດ...</translation>
    </message>
    <message>
        <source>View list</source>
        <translation>ເບິ່ງລາຍການ</translation>
    </message>
</context>
<context>
    <name>KitchenDashboard</name>
    <message>
        <source>In queue</source>
        <extracomment>Thai original &quot;เข้าคิว&quot;; faithful translation</extracomment>
        <translation>ເຂົ້າຄິວ</translation>
    </message>
    <message>
        <source>Cooking</source>
        <extracomment>Thai original &quot;กำลังทำ&quot;; faithful translation</extracomment>
        <translation>ກຳລັງເຮັດ</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>Thai original &quot;เสร็จแล้ว&quot;; faithful translation</extracomment>
        <translation>ສຳເລັດແລ້ວ</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Thai original &quot;กลับ&quot;; faithful translation</extracomment>
        <translation>ກັບຄືນ</translation>
    </message>
    <message>
        <source>Kitchen Display</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ໜ້າຈໍຄົວ</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Thai original &quot;ทั้งหมด&quot;; faithful translation</extracomment>
        <translation>ທັງໝົດ</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Change language</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ປ່ຽນພາສາ</translation>
    </message>
</context>
<context>
    <name>LaoQrPageController</name>
    <message>
        <source>Please set the EVQR code first</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ກະລຸນາຕັ້ງລະຫັດ EVQR ກ່ອນ</translation>
    </message>
</context>
<context>
    <name>LaoQrPayment</name>
    <message>
        <source>Paid by Lao QR: %1 ₭</source>
        <extracomment>English original; faithful translation. %1: the amount paid, formatted</extracomment>
        <translation>ຊຳລະດ້ວຍລາວ QR: %1 ₭</translation>
    </message>
    <message>
        <source>Lao QR payment recorded: %1 ₭</source>
        <extracomment>English original; faithful translation. A typed-amount code was paid; %1: the amount, formatted</extracomment>
        <translation>ບັນທຶກການຊຳລະລາວ QR ແລ້ວ: %1 ₭</translation>
    </message>
    <message>
        <source>This payment confirmation is for another shop.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ການຢືນຢັນການຊຳລະນີ້ເປັນຂອງຮ້ານອື່ນ.</translation>
    </message>
    <message>
        <source>This payment confirmation names no Lao QR code of this till.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ການຢືນຢັນການຊຳລະນີ້ບໍ່ກົງກັບລະຫັດລາວ QR ໃດຂອງເຄື່ອງນີ້.</translation>
    </message>
    <message>
        <source>This payment confirmation is for another code, not the one on screen.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ການຢືນຢັນການຊຳລະນີ້ເປັນຂອງລະຫັດອື່ນ, ບໍ່ແມ່ນລະຫັດທີ່ສະແດງຢູ່ໜ້າຈໍ.</translation>
    </message>
    <message>
        <source>The server has no record of this payment.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເຊີບເວີບໍ່ມີບັນທຶກການຊຳລະນີ້.</translation>
    </message>
    <message>
        <source>This payment has already settled a bill.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ການຊຳລະນີ້ໄດ້ໃຊ້ຊຳລະບິນໄປແລ້ວ.</translation>
    </message>
    <message>
        <source>The bill this code was made for is no longer open.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບິນທີ່ລະຫັດນີ້ສ້າງໃຫ້ບໍ່ໄດ້ເປີດຢູ່ແລ້ວ.</translation>
    </message>
    <message>
        <source>Paid %1 ₭, still due %2 ₭</source>
        <extracomment>English original; faithful translation. %1: the amount paid, %2: what the bill still needs, both formatted</extracomment>
        <translation>ຈ່າຍແລ້ວ %1 ₭, ຍັງຄ້າງ %2 ₭</translation>
    </message>
    <message>
        <source>The payment is confirmed but the sale was not posted. Settle it from the notifications.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ການຊຳລະໄດ້ຮັບການຢືນຢັນແລ້ວ ແຕ່ການຂາຍຍັງບໍ່ໄດ້ບັນທຶກ. ກະລຸນາຊຳລະຈາກລາຍການແຈ້ງເຕືອນ.</translation>
    </message>
    <message>
        <source>Checking the payment with the server…</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ກຳລັງກວດສອບການຊຳລະກັບເຊີບເວີ…</translation>
    </message>
</context>
<context>
    <name>ListCustomerScreen</name>
    <message>
        <source>Customer list</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລາຍການລູກຄ້າ</translation>
    </message>
    <message>
        <source>Search customers</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຄົ້ນ ຫາລູກຄ້າ</translation>
    </message>
    <message>
        <source> No customer data ! </source>
        <extracomment>Lao original; faithful translation. Keep the spaces around it</extracomment>
        <translation> ບໍ່ມີຂໍ້ມູນລູກຄ້າ ! </translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Cancel...</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຍົກເລີກ...</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>E-mail account name is incorrect!</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເມວ ຊື່ບັນຊີ ບໍ່ຖຶກຕ້ອງ !</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>ກະລຸນາໃສ່ລະຫັດຜ່ານຂອງທ່ານ</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>ຢ່າງໜ້ອຍ 6 ຕົວອັກສອນ</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>ຍິນດີຕ້ອນຮັບກັບມາ</translation>
    </message>
    <message>
        <source>Email</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ອີເມວ</translation>
    </message>
    <message>
        <source>Password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ລະຫັດຜ່ານ</translation>
    </message>
    <message>
        <source>Show password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ສະແດງລະຫັດຜ່ານ</translation>
    </message>
    <message>
        <source>Hide password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເຊື່ອງລະຫັດຜ່ານ</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>ລືມລະຫັດຜ່ານ ?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>ເຂົ້າສູ່ລະບົບ</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>ສະໝັກສະມາຊິກ</translation>
    </message>
    <message>
        <source>By continuing, you agree to our Terms and Privacy Policy.</source>
        <translation>ການສືບຕໍ່ໝາຍເຖິງທ່ານເຫັນດີນຳຂໍ້ກຳນົດ ແລະ ນະໂຍບາຍຄວາມເປັນສ່ວນຕົວຂອງພວກເຮົາ.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>ກຳລັງປະມວນຜົນ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ຍົກເລີກ</translation>
    </message>
    <message>
        <source>Request timed out. Check your internet.</source>
        <translation>ລໍຖ້ານານເກີນໄປ, ກວດເບິ່ງອິນເຕີເນັດ</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>ບໍ່ມີສັນຍານອິນເຕີເນັດ</translation>
    </message>
    <message>
        <source>Username or password is incorrect!</source>
        <translation>ຊື່ບັນຊີ ຫຼືລະຫັດບໍ່ຖືກຕ້ອງ!</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>ເຂົ້າສູ່ລະບົບບໍ່ສຳເລັດ</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <extracomment>Lao original; faithful translation. %1: the error&apos;s own text</extracomment>
        <translation>ເກີດຂໍ້ຜິດພາດ: %1</translation>
    </message>
    <message>
        <source>E-mail %1 is over its limit of once in 2 days!</source>
        <extracomment>Lao original; faithful translation. %1: the e-mail address, which may ask for a new password once in two days</extracomment>
        <translation>ເມວ %1 ເກີນຈຳກັດ 2 ວັນຄັ້ງ !</translation>
    </message>
    <message>
        <source>The sign-in could not be saved on this device. Try again.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບັນທຶກການເຂົ້າສູ່ລະບົບໃນເຄື່ອງນີ້ບໍ່ໄດ້. ກະລຸນາລອງໃໝ່.</translation>
    </message>
</context>
<context>
    <name>MainScreenController</name>
    <message>
        <source>Could not launch %1</source>
        <extracomment>English original; faithful translation. %1: the help page&apos;s address</extracomment>
        <translation>ບໍ່ສາມາດເປີດ %1 ໄດ້</translation>
    </message>
    <message>
        <source>This report is not available on this till yet</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ລາຍງານນີ້ຍັງບໍ່ມີໃນເຄື່ອງນີ້</translation>
    </message>
</context>
<context>
    <name>NotificationListScreen</name>
    <message>
        <source>Back</source>
        <extracomment>Thai original &quot;กลับ&quot;; faithful translation</extracomment>
        <translation>ກັບຄືນ</translation>
    </message>
</context>
<context>
    <name>NotifyController</name>
    <message>
        <source>Please wait...</source>
        <extracomment>Thai original &quot;โปรดรอสักครู่...&quot; and &quot;กำลังพีม...&quot;; faithful translation</extracomment>
        <translation>ກະລຸນາລໍຖ້າ...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>ກຳລັງພິມ...</translation>
    </message>
    <message>
        <source>Do you really want to confirm?</source>
        <extracomment>Lao original &quot;ທ່ານຕ້ອງການຢືນຢັນ ແທ້ບໍ່?&quot;; faithful translation</extracomment>
        <translation>ທ່ານຕ້ອງການຢືນຢັນ ແທ້ບໍ່?</translation>
    </message>
    <message>
        <source>Confirm it was received</source>
        <extracomment>Lao original &quot;ຢືນຢັນການ ຮັບແລ້ວ&quot;; faithful translation</extracomment>
        <translation>ຢືນຢັນການ ຮັບແລ້ວ</translation>
    </message>
    <message>
        <source>Remove this notice anyway?</source>
        <extracomment>English original; faithful translation. Asked under the reason a bank notice settled nothing</extracomment>
        <translation>ລຶບແຈ້ງເຕືອນນີ້ອອກບໍ່?</translation>
    </message>
    <message>
        <source>Remove the notice</source>
        <extracomment>English original; faithful translation. The button that removes a bank notice that settled nothing</extracomment>
        <translation>ລຶບແຈ້ງເຕືອນ</translation>
    </message>
</context>
<context>
    <name>NotifyOrderScreen</name>
    <message>
        <source>Back</source>
        <extracomment>Thai original &quot;กลับ&quot;; faithful translation</extracomment>
        <translation>ກັບຄືນ</translation>
    </message>
    <message>
        <source>No new food orders yet</source>
        <extracomment>Lao original &quot;ຍັງບໍ່ມີລາຍການສັ່ງອາຫານໃໝ່&quot;; faithful translation</extracomment>
        <translation>ຍັງບໍ່ມີລາຍການສັ່ງອາຫານໃໝ່</translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>Lao original &quot;ໂຕ໋ະ %1&quot;; faithful translation. %1: the table</extracomment>
        <translation>ໂຕ໋ະ %1</translation>
    </message>
</context>
<context>
    <name>OrderActions</name>
    <message>
        <source>A kitchen ticket could not be saved on this device. It prints while the app stays open; do not close the app until it has printed.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບັນທຶກໃບສັ່ງເຮືອນຄົວໃນເຄື່ອງນີ້ບໍ່ໄດ້. ມັນຈະພິມອອກໃນຂະນະທີ່ແອັບຍັງເປີດຢູ່; ກະລຸນາຢ່າປິດແອັບຈົນກວ່າຈະພິມແລ້ວ.</translation>
    </message>
    <message>
        <source>The kitchen has tickets for these items, but the server does not have them in the table&apos;s order. Check each order and add what is missing:</source>
        <extracomment>English original; faithful translation. Followed by one line per table</extracomment>
        <translation>ເຮືອນຄົວໄດ້ຮັບໃບສັ່ງລາຍການເຫຼົ່ານີ້ແລ້ວ ແຕ່ເຊີບເວີບໍ່ມີໃນອໍເດີຂອງໂຕະ. ກະລຸນາກວດອໍເດີແຕ່ລະໂຕະ ແລະ ເພີ່ມລາຍການທີ່ຂາດ:</translation>
    </message>
    <message>
        <source>Table %1: %2</source>
        <extracomment>English original; faithful translation. %1: the table, %2: the items</extracomment>
        <translation>ໂຕະ %1: %2</translation>
    </message>
</context>
<context>
    <name>OrderController</name>
    <message>
        <source>Table %1</source>
        <extracomment>Lao original; faithful translation. %1: the open table&apos;s code</extracomment>
        <translation>ໂຕະ %1</translation>
    </message>
</context>
<context>
    <name>OrderLineRow</name>
    <message>
        <source>--- New items ---</source>
        <extracomment>Lao original; faithful translation. Above the lines not saved yet</extracomment>
        <translation>--- ລາຍການໃຫມ່ ---</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <extracomment>English original; faithful translation. %1: the line&apos;s remark</extracomment>
        <translation>ໝາຍເຫດ: %1</translation>
    </message>
</context>
<context>
    <name>OrderPanel</name>
    <message>
        <source>- Order items</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>- ລາຍການອໍເດີ</translation>
    </message>
    <message>
        <source>Waiting for a sale</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລໍການຂາຍ</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລວມຍອດ</translation>
    </message>
    <message>
        <source>Tax</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ອາກອນ</translation>
    </message>
    <message>
        <source>Amount due</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍອດຊຳລະ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation. Saves the order</extracomment>
        <translation>ບັນທຶກ</translation>
    </message>
    <message>
        <source>Take payment</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຮັບເງິນ</translation>
    </message>
</context>
<context>
    <name>OrderScreen</name>
    <message>
        <source>No items</source>
        <translation>ບໍ່ມີລາຍການ</translation>
    </message>
    <message>
        <source>Sum</source>
        <extracomment>Lao original; faithful translation. The lines&apos; amount before discount</extracomment>
        <translation>ລວມ</translation>
    </message>
    <message>
        <source>Discount</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຫລຸດ</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Lao original; faithful translation. What is to be paid</extracomment>
        <translation>ລວມຍອດ</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ກັບຄືນ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation. Saves the order</extracomment>
        <translation>ບັນທຶກ</translation>
    </message>
    <message>
        <source>Pay</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຊຳລະເງິນ</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>Show password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ສະແດງລະຫັດຜ່ານ</translation>
    </message>
    <message>
        <source>Hide password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເຊື່ອງລະຫັດຜ່ານ</translation>
    </message>
</context>
<context>
    <name>PayScreenSimbers</name>
    <message>
        <source>Choose a payment method</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເລືອກວິທີການຊໍາລະເງິນ</translation>
    </message>
</context>
<context>
    <name>PaymentMethod</name>
    <message>
        <source>Pay in cash</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຈ່າຍດ້ວຍເງິນສົດ</translation>
    </message>
    <message>
        <source>Pay by coupon</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຈ່າຍດ້ວຍຄູປອງ</translation>
    </message>
    <message>
        <source>Pay on credit</source>
        <extracomment>Lao original; faithful translation. The customer owes the amount</extracomment>
        <translation>ຈ່າຍຕິດຫນີ້</translation>
    </message>
    <message>
        <source>Pay by bank transfer</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຈ່າຍຜ່ານທະນາຄານ</translation>
    </message>
    <message>
        <source>Pay with a points card</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຈ່າຍຜ່ານບສະສົມແຕ້ມ</translation>
    </message>
    <message>
        <source>Pay with Lao QR Pay</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຈ່າຍຜ່ານລາວ QR Pay</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>%1 is not a picture.</source>
        <extracomment>English original; faithful translation. %1: a file name</extracomment>
        <translation>%1 ບໍ່ແມ່ນຮູບພາບ.</translation>
    </message>
    <message>
        <source>%1 is larger than 5 MB.</source>
        <extracomment>English original; faithful translation. %1: a file name</extracomment>
        <translation>%1 ໃຫຍ່ກວ່າ 5 MB.</translation>
    </message>
</context>
<context>
    <name>PopupImageSelect</name>
    <message>
        <source>Camera</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ກ້ອງຖ່າຍພາບ</translation>
    </message>
    <message>
        <source>Choose from the album</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເລືອກຈາກອາລະບັ້ມ</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ປີດອອກ</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>English original; faithful translation. The file picker&apos;s filter</extracomment>
        <translation>ຮູບພາບ</translation>
    </message>
</context>
<context>
    <name>PosScreen</name>
    <message>
        <source>Search product name/code...</source>
        <translation>ຄົ້ນຫາສິນຄ້າ ຊື່/ລະຫັດ...</translation>
    </message>
</context>
<context>
    <name>PrintAgain</name>
    <message>
        <source>The bill did not print</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບິນບໍ່ໄດ້ພິມອອກ</translation>
    </message>
    <message>
        <source>The QR code did not print</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຄິວອາໂຄດບໍ່ໄດ້ພິມອອກ</translation>
    </message>
    <message>
        <source>The receipt did not print</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ໃບຮັບເງິນບໍ່ໄດ້ພິມອອກ</translation>
    </message>
    <message>
        <source>The printer keeps it and prints it once it is ready again.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເຄື່ອງພິມເກັບໄວ້ ແລະ ຈະພິມອອກເມື່ອພ້ອມອີກຄັ້ງ.</translation>
    </message>
    <message>
        <source>Print it again?</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ພິມອີກຄັ້ງບໍ?</translation>
    </message>
</context>
<context>
    <name>PrintFailureText</name>
    <message>
        <source>The printer is out of paper</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເຄື່ອງພິມໝົດເຈ້ຍ</translation>
    </message>
    <message>
        <source>The printer&apos;s cover is open</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຝາເຄື່ອງພິມເປີດຢູ່</translation>
    </message>
    <message>
        <source>The printer is off-line</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເຄື່ອງພິມບໍ່ພ້ອມໃຊ້ງານ</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເຄື່ອງພິມບໍ່ຕອບສະໜອງ</translation>
    </message>
    <message>
        <source>The printer&apos;s queue is stopped</source>
        <extracomment>English original; faithful translation. A &quot;queue&quot; is the computer&apos;s print queue.</extracomment>
        <translation>ຄິວພິມຂອງເຄື່ອງພິມຖືກຢຸດ</translation>
    </message>
    <message>
        <source>The print job is held by the computer</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ງານພິມຖືກພັກໄວ້ໃນຄອມພິວເຕີ</translation>
    </message>
    <message>
        <source>The printer&apos;s queue is gone from this computer</source>
        <extracomment>English original; faithful translation. A &quot;queue&quot; is the computer&apos;s print queue.</extracomment>
        <translation>ຄິວພິມຂອງເຄື່ອງພິມບໍ່ມີໃນຄອມພິວເຕີນີ້ແລ້ວ</translation>
    </message>
    <message>
        <source>The computer&apos;s print service is not running</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບໍລິການພິມຂອງຄອມພິວເຕີບໍ່ເຮັດວຽກ</translation>
    </message>
    <message>
        <source>This kind of printer is not available on this device</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເຄື່ອງພິມປະເພດນີ້ບໍ່ມີໃນອຸປະກອນນີ້</translation>
    </message>
    <message>
        <source>Cannot connect to the printer!</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບໍ່ສາມາດເຊື່ອມຕໍ່ເຄື່ອງພິມ !</translation>
    </message>
</context>
<context>
    <name>PrinterDeviceSheetController</name>
    <message>
        <source>There is no Bluetooth adapter on this device</source>
        <translation>ອຸປະກອນນີ້ບໍ່ມີ Bluetooth</translation>
    </message>
    <message>
        <source>The SUNMI built-in printer is not available on this device</source>
        <translation>ເຄື່ອງພິມໃນຕົວ SUNMI ບໍ່ມີໃນອຸປະກອນນີ້</translation>
    </message>
    <message>
        <source>No printer was found</source>
        <translation>ບໍ່ພົບເຄື່ອງພິມ</translation>
    </message>
    <message>
        <source>No printer was found: %1</source>
        <translation>ບໍ່ພົບເຄື່ອງພິມ: %1</translation>
    </message>
    <message>
        <source>Bluetooth is turned off on this device</source>
        <translation>Bluetooth ຂອງອຸປະກອນນີ້ປິດຢູ່</translation>
    </message>
    <message>
        <source>Connect error: %1</source>
        <translation>ເຊື່ອມຕໍ່ຜິດພາດ: %1</translation>
    </message>
    <message>
        <source>the printer did not answer</source>
        <translation>ເຄື່ອງພິມບໍ່ຕອບສະໜອງ</translation>
    </message>
</context>
<context>
    <name>PrinterEditController</name>
    <message>
        <source>Other model (Ethernet)</source>
        <translation>ລຸ້ນອື່ນ (Ethernet)</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>ເຄື່ອງພິມ Bluetooth</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>ເຄື່ອງພິມ USB</translation>
    </message>
    <message>
        <source>This field cannot be blank</source>
        <translation>ຊ່ອງນີ້ຫ້າມວ່າງ</translation>
    </message>
    <message>
        <source>This is not an IP address or a host name</source>
        <translation>ນີ້ບໍ່ແມ່ນທີ່ຢູ່ IP ຫຼື ຊື່ໂຮສ</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535</source>
        <translation>ພອດຕ້ອງເປັນຕົວເລກຈາກ 1 ຫາ 65535</translation>
    </message>
    <message>
        <source>Please choose a Bluetooth printer</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>ກະລຸນາເລືອກເຄື່ອງພິມ Bluetooth</translation>
    </message>
    <message>
        <source>Please choose a USB printer</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>ກະລຸນາເລືອກເຄື່ອງພິມ USB</translation>
    </message>
    <message>
        <source>The printer could not be stored</source>
        <translation>ບໍ່ສາມາດບັນທຶກເຄື່ອງພິມໄດ້</translation>
    </message>
    <message>
        <source>Testing the printer...</source>
        <extracomment>Thai original; faithful translation. The printing dialog&apos;s title</extracomment>
        <translation>ກຳລັງທົດສອບການພິມ...</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>ກະລຸນາລໍຖ້າຈັກໜ້ອຍ</translation>
    </message>
    <message>
        <source>USB printer not found</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບໍ່ພົບເຄື່ອງພິມ USB</translation>
    </message>
    <message>
        <source>Printing failed, please try again</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ພິມບໍ່ສຳເລັດ ກະລຸນາລອງໃໝ່</translation>
    </message>
    <message>
        <source>The SUNMI built-in printer is not available on this device</source>
        <translation>ເຄື່ອງພິມໃນຕົວ SUNMI ບໍ່ມີໃນອຸປະກອນນີ້</translation>
    </message>
    <message>
        <source>Cannot connect to the printer</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>ບໍ່ສາມາດເຊື່ອມຕໍ່ເຄື່ອງພິມໄດ້</translation>
    </message>
    <message>
        <source>Searching the network: %1 of %2</source>
        <translation>ກຳລັງຄົ້ນຫາໃນເຄືອຂ່າຍ: %1 ຈາກ %2</translation>
    </message>
    <message>
        <source>No printer answered on port %1</source>
        <translation>ບໍ່ມີເຄື່ອງພິມຕອບຮັບທີ່ພອດ %1</translation>
    </message>
    <message>
        <source>Printers found: %1</source>
        <translation>ພົບເຄື່ອງພິມ: %1</translation>
    </message>
    <message>
        <source>Timeout: printer id=%1 is not in the state</source>
        <extracomment>Thai original &quot;Timeout: ไม่พบ printer id=%1 ใน state&quot;; faithful translation. %1: the printer&apos;s id</extracomment>
        <translation>ໝົດເວລາ: ບໍ່ພົບເຄື່ອງພິມ id=%1</translation>
    </message>
    <message>
        <source>The test ticket could not be queued on this device</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບໍ່ສາມາດສົ່ງໃບທົດສອບເຂົ້າຄິວໃນເຄື່ອງນີ້ໄດ້</translation>
    </message>
    <message>
        <source>Test ticket sent to %1</source>
        <extracomment>English original; faithful translation. %1: the printer&apos;s name</extracomment>
        <translation>ສົ່ງໃບທົດສອບໄປຫາ %1 ແລ້ວ</translation>
    </message>
    <message>
        <source>The test ticket printed on %1</source>
        <extracomment>English original; faithful translation. %1: the printer&apos;s name</extracomment>
        <translation>ໃບທົດສອບພິມອອກທີ່ %1 ແລ້ວ</translation>
    </message>
    <message>
        <source>the printer did not answer</source>
        <extracomment>English original; faithful translation. Why a test ticket failed, when the printer gave no reason</extracomment>
        <translation>ເຄື່ອງພິມບໍ່ຕອບ</translation>
    </message>
    <message>
        <source>The test ticket did not print on %1: %2</source>
        <extracomment>English original; faithful translation. %1: the printer&apos;s name, %2: why it failed</extracomment>
        <translation>ໃບທົດສອບບໍ່ໄດ້ພິມທີ່ %1: %2</translation>
    </message>
    <message>
        <source>The test ticket is still waiting for %1</source>
        <extracomment>English original; faithful translation. %1: the printer&apos;s name</extracomment>
        <translation>ໃບທົດສອບຍັງລໍຖ້າ %1 ຢູ່</translation>
    </message>
    <message>
        <source>Enter the addresses to search, as first-last, at most %1</source>
        <extracomment>English original; faithful translation. %1 is the most addresses one search covers.</extracomment>
        <translation>ປ້ອນທີ່ຢູ່ທີ່ຈະຄົ້ນຫາ ເປັນ ທຳອິດ-ສຸດທ້າຍ, ບໍ່ເກີນ %1</translation>
    </message>
</context>
<context>
    <name>PrinterListController</name>
    <message>
        <source>No printer</source>
        <extracomment>Lao original; faithful translation. The chooser&apos;s entry for no kitchen printer</extracomment>
        <translation>ບໍ່ກຳໜົດປີ້ນເຕີ້</translation>
    </message>
</context>
<context>
    <name>PrinterListScreen</name>
    <message>
        <source>No category data</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບໍ່ມີຂໍ້ມູນຫມວດ</translation>
    </message>
</context>
<context>
    <name>ProductAddScreen</name>
    <message>
        <source>Add/Edit Product</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ເພີ່ມ/ແກ້ໄຂ ສິນຄ້າ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ບັນທຶກ</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ໝວດໝູ່</translation>
    </message>
    <message>
        <source>Barcode/Product code</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ບາໂຄດ/ລະຫັດສິນຄ້າ</translation>
    </message>
    <message>
        <source>Generate code automatically, e.g. 001</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ສ້າງລະຫັດ ອັດຕະໂນມັດ ເຊັ່ນ 001</translation>
    </message>
    <message>
        <source>Product name</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ຊື່ສິນຄ້າ</translation>
    </message>
    <message>
        <source>e.g. Coke can 325 ml</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ເຊັ່ນ ໂຄກກະປ໋ອງ 325ml</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ຕົ້ນທຶນ</translation>
    </message>
    <message>
        <source>Price/Sale</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ລາຄາ/ຂາຍ</translation>
    </message>
    <message>
        <source>Printer</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ເຄື່ອງພິມ</translation>
    </message>
    <message>
        <source>Selling price</source>
        <extracomment>Thai, Lao and English original. Followed by the unit id in brackets</extracomment>
        <translation>ລາຄາຂາຍ</translation>
    </message>
    <message>
        <source>Unit</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ຫົວໜ່ວຍ</translation>
    </message>
    <message>
        <source>Calculate selling price</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ຄຳນວນລາຄາຂາຍ</translation>
    </message>
    <message>
        <source>Add packaging</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ເພີ່ມບັນຈຸ</translation>
    </message>
    <message>
        <source>Photo</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ຮູບພາບ</translation>
    </message>
    <message>
        <source>Choose from gallery</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ເລືອກຈາກຄັງຮູບ</translation>
    </message>
    <message>
        <source>Camera</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ກ້ອງຖ່າຍ</translation>
    </message>
    <message>
        <source>AddPhotoProduct</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ເພີ່ມຮູບພາບສິນຄ້າ</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>English original; faithful translation. The file picker&apos;s filter</extracomment>
        <translation>ຮູບພາບ</translation>
    </message>
</context>
<context>
    <name>ProductAppBar</name>
    <message>
        <source>Search product name/code...</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ຄົ້ນຫາສິນຄ້າ ຊື່/ລະຫັດ...</translation>
    </message>
</context>
<context>
    <name>ProductEditController</name>
    <message>
        <source>Enter a number</source>
        <extracomment>English original; faithful translation. Under an amount or quantity field</extracomment>
        <translation>ກະລຸນາປ້ອນຕົວເລກ</translation>
    </message>
    <message>
        <source>Must not be negative</source>
        <extracomment>English original; faithful translation. Under an amount or quantity field</extracomment>
        <translation>ຕ້ອງບໍ່ຕິດລົບ</translation>
    </message>
    <message>
        <source>At most 12 digits</source>
        <extracomment>English original; faithful translation. Under an amount or quantity field</extracomment>
        <translation>ບໍ່ເກີນ 12 ຕົວເລກ</translation>
    </message>
    <message>
        <source>Please enter Product name</source>
        <extracomment>Thai, Lao and English original: &quot;Please enter&quot; and the field&apos;s name</extracomment>
        <translation>ກະລຸນາປ້ອນ ຊື່ສິນຄ້າ</translation>
    </message>
    <message>
        <source>Please enter Product code</source>
        <extracomment>Thai, Lao and English original: &quot;Please enter&quot; and the field&apos;s name</extracomment>
        <translation>ກະລຸນາປ້ອນ ລະຫັດສິນຄ້າ</translation>
    </message>
    <message>
        <source>This product code already exists. Please enter a new code.</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ລະຫັດສິນຄ້ານີ້ມີແລ້ວ ກະລຸນາໃສ່ລະຫັດໃໝ່.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>English original; faithful translation. %1: the server&apos;s reason</extracomment>
        <translation>ບັນທຶກບໍ່ສຳເລັດ: %1</translation>
    </message>
    <message>
        <source>Upload cancelled. The product was not changed.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຍົກເລີກການອັບໂຫລດແລ້ວ. ສິນຄ້າບໍ່ໄດ້ປ່ຽນແປງ.</translation>
    </message>
    <message>
        <source>No camera is available on this device</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບໍ່ພົບກ້ອງໃນເຄື່ອງນີ້</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ເລືອກ ເຄື່ອງພິມ</translation>
    </message>
    <message>
        <source>No kitchen printer: this product will not print in the kitchen.</source>
        <extracomment>English original; faithful translation. Under the product editor&apos;s printer field</extracomment>
        <translation>ບໍ່ມີເຄື່ອງພິມຄົວ: ສິນຄ້ານີ້ຈະບໍ່ພິມໃນຄົວ.</translation>
    </message>
    <message>
        <source>%1 is saved without a kitchen printer: it will not print in the kitchen.</source>
        <extracomment>English original; faithful translation. %1: the product&apos;s name</extracomment>
        <translation>ບັນທຶກ %1 ແລ້ວ ໂດຍບໍ່ມີເຄື່ອງພິມຄົວ: ຈະບໍ່ພິມໃນຄົວ.</translation>
    </message>
</context>
<context>
    <name>ProductItemCard</name>
    <message>
        <source>Printer</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ເຄື່ອງພິມ</translation>
    </message>
    <message>
        <source>Price</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ລາຄາ</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ລຶບ</translation>
    </message>
</context>
<context>
    <name>ProductScreen</name>
    <message>
        <source>Import CSV</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ນຳເຂົ້າ CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ສົ່ງອອກ CSV</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <extracomment>English original; faithful translation. The file picker&apos;s filter</extracomment>
        <translation>ຕາຕະລາງ</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ແກ້ໄຂ</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ລຶບ</translation>
    </message>
</context>
<context>
    <name>ProductScreenController</name>
    <message>
        <source>Delete the product %1?</source>
        <extracomment>English original; faithful translation. %1: the product&apos;s name</extracomment>
        <translation>ລຶບສິນຄ້າ %1 ບໍ?</translation>
    </message>
    <message>
        <source>Delete product</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ລຶບສິນຄ້າ</translation>
    </message>
    <message>
        <source>Data not found</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ບໍ່ພົບຂໍ້ມູນ</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <extracomment>English original; faithful translation. %1: the file</extracomment>
        <translation>ບໍ່ສາມາດຂຽນ %1.</translation>
    </message>
    <message>
        <source>%1 products written to %2.</source>
        <extracomment>English original; faithful translation. %1: how many products, %2: the file</extracomment>
        <translation>ບັນທຶກ %1 ສິນຄ້າລົງ %2 ແລ້ວ.</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <extracomment>English original; faithful translation. %1: the file</extracomment>
        <translation>ບໍ່ສາມາດອ່ານ %1.</translation>
    </message>
    <message>
        <source>%1 products saved; %2 was not: %3</source>
        <extracomment>English original; faithful translation. %1: saved so far, %2: the product&apos;s code, %3: the reason</extracomment>
        <translation>ບັນທຶກແລ້ວ %1 ສິນຄ້າ; %2 ບໍ່ສຳເລັດ: %3</translation>
    </message>
    <message>
        <source>%1 products imported.</source>
        <extracomment>English original; faithful translation. %1: how many products</extracomment>
        <translation>ນຳເຂົ້າ %1 ສິນຄ້າແລ້ວ.</translation>
    </message>
    <message>
        <source>Nothing was imported. These lines cannot go:</source>
        <extracomment>English original; faithful translation. Followed by one line per problem</extracomment>
        <translation>ບໍ່ໄດ້ນຳເຂົ້າຫຍັງເລີຍ. ແຖວເຫຼົ່ານີ້ນຳເຂົ້າບໍ່ໄດ້:</translation>
    </message>
    <message>
        <source>%1: the server already has this product code and could not give it back.</source>
        <extracomment>English original; faithful translation. %1: the product code</extracomment>
        <translation>%1: ເຊີບເວີມີລະຫັດສິນຄ້ານີ້ແລ້ວ ແຕ່ອ່ານຂໍ້ມູນກັບມາບໍ່ໄດ້.</translation>
    </message>
    <message>
        <source>%1: the server could not say whether the code is free: %2</source>
        <extracomment>English original; faithful translation. %1: the product code, %2: the reason</extracomment>
        <translation>%1: ເຊີບເວີບອກບໍ່ໄດ້ວ່າລະຫັດນີ້ຫວ່າງຫຼືບໍ່: %2</translation>
    </message>
    <message>
        <source>Import the same file again to save the rest.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ນຳເຂົ້າໄຟລ໌ເດີມອີກຄັ້ງ ເພື່ອບັນທຶກສ່ວນທີ່ເຫຼືອ.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍົກເລີກ</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>In progress...</source>
        <extracomment>Lao original; faithful translation. The progress is not known yet</extracomment>
        <translation>ກຳລັງ...</translation>
    </message>
    <message>
        <source>Loading data...</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ກຳລັງໂຫລດຂໍ້ມູນ...</translation>
    </message>
</context>
<context>
    <name>QRGenerateTablePage</name>
    <message>
        <source>ORDER QR</source>
        <extracomment>English original; faithful translation. The page&apos;s title</extracomment>
        <translation>ORDER QR</translation>
    </message>
    <message>
        <source>Scan to order food</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສະແກນເພື່ອສັ່ງອາຫານ</translation>
    </message>
    <message>
        <source>Table no.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເບີໂຕ໋ະ</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍອດເງິນ</translation>
    </message>
    <message>
        <source>Share QR code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ແຊ໌ຄິວອາໂຄດ</translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>ໂຕ໋ະ %1</translation>
    </message>
</context>
<context>
    <name>QrAcountBank</name>
    <message>
        <source>The payment QR will appear on the receipt
of the QR Order system.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>QR ຊຳລະເງິນ ຈະປະກົດຢູ່ໃນບິນຮັບເງິນ
ລະບົບ Qr Order.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຄັດລອກລິ້ງ</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ແບ່ງປັນ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບັນທຶກ</translation>
    </message>
    <message>
        <source>Tap here to edit</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ແຕະ ທີ່ນີ້ ເພື່ອແກ້ໄຂ</translation>
    </message>
</context>
<context>
    <name>ReceiptListController</name>
    <message>
        <source>An error occurred: %1</source>
        <extracomment>Thai original &quot;เกิดข้อผิดพลาด: &quot;; faithful translation. %1: the error</extracomment>
        <translation>ເກີດຂໍ້ຜິດພາດ: %1</translation>
    </message>
    <message>
        <source>Bill total %1</source>
        <extracomment>%1: the bill&apos;s total; th &quot;ยอดบิล %1&quot;, lo &quot;ຍອດບິນ %1&quot;</extracomment>
        <translation>ຍອດບິນ %1</translation>
    </message>
    <message>
        <source>Customer: Cash</source>
        <extracomment>th &quot;ลูกค้า: เงินสด&quot;, lo &quot;ລູກຄ້າ: ເງິນສົດ&quot;</extracomment>
        <translation>ລູກຄ້າ: ເງິນສົດ</translation>
    </message>
    <message>
        <source>Please wait</source>
        <extracomment>Thai original &quot;โปรดรอสักครู่&quot; and &quot;กำลังพิมพ์ใบเสร็จใหม่&quot;; faithful translation</extracomment>
        <translation>ກະລຸນາລໍຖ້າ</translation>
    </message>
    <message>
        <source>Printing the receipt again</source>
        <translation>ກຳລັງພິມໃບບິນຄືນໃໝ່</translation>
    </message>
    <message>
        <source>ID: %1 • Cus: %2 • Date: %3</source>
        <extracomment>%1 the bill&apos;s number, %2 the customer, %3 the date: th &quot;เลขที่บิล: %1 • ลูกค้า: %2 • วันที่: %3&quot;, lo &quot;ເລກທີ່ບິນ: %1 • ລູກຄ້າ: %2 • ວັນທີ່: %3&quot;</extracomment>
        <translation>ເລກທີ່ບິນ: %1 • ລູກຄ້າ: %2 • ວັນທີ່: %3</translation>
    </message>
</context>
<context>
    <name>ReceiptScreen</name>
    <message>
        <source>Sale total</source>
        <extracomment>Lao original; faithful translation. The order&apos;s total</extracomment>
        <translation>ຍອດຂາຍ</translation>
    </message>
    <message>
        <source>Pay in full</source>
        <extracomment>Lao original; faithful translation. Fills in the whole total</extracomment>
        <translation>ຈ່າຍເຕັມ</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕົກລົງ</translation>
    </message>
</context>
<context>
    <name>ReceiptScreenController</name>
    <message>
        <source>Change</source>
        <extracomment>Lao original (the receipt&apos;s change row); faithful translation. The money to give back when more than the total was paid</extracomment>
        <translation>ເງິນທອນ</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <extracomment>Lao original; faithful translation. The total minus the amount typed</extracomment>
        <translation>ຍັງຄ້າງ</translation>
    </message>
    <message>
        <source>The amount can be at most %1 ₭</source>
        <extracomment>English original; faithful translation. %1: the largest amount the keypad takes</extracomment>
        <translation>ຈຳນວນເງິນສູງສຸດ %1 ₭</translation>
    </message>
    <message>
        <source>Payment complete</source>
        <extracomment>English original; faithful translation. Over the change after a settled bill</extracomment>
        <translation>ຊຳລະສຳເລັດ</translation>
    </message>
</context>
<context>
    <name>ReceiptScreenDoc</name>
    <message>
        <source>Close</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ປິດ</translation>
    </message>
</context>
<context>
    <name>ReceiptSettingsController</name>
    <message>
        <source>Not saved: %1</source>
        <extracomment>English original; faithful translation. %1: the server&apos;s reason</extracomment>
        <translation>ບັນທຶກບໍ່ສຳເລັດ: %1</translation>
    </message>
</context>
<context>
    <name>RegisterController</name>
    <message>
        <source>Account created. We have sent your sign-in password to your Mail.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສ້າງບັນຊີສຳເລັດ. ລະຫັດເຂົ້າສູ່ລະບົບ ເຮົາໄດ້ສົ່ງໄປຍັງ Mail ຂອງທ່ານ.</translation>
    </message>
    <message>
        <source>Enter your e-mail</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ໃສ່ອີເມວຂອງທ່ານ</translation>
    </message>
    <message>
        <source>The e-mail is not valid</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ອີເມວບໍ່ຖືກຕ້ອງ</translation>
    </message>
    <message>
        <source>Enter your shop name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ໃສ່ຊື່ຮ້ານຄ້າຂອງທ່ານ</translation>
    </message>
    <message>
        <source>Register failed: %1</source>
        <extracomment>English original; faithful translation. %1: the error&apos;s own text</extracomment>
        <translation>ລົງທະບຽນບໍ່ສຳເລັດ: %1</translation>
    </message>
</context>
<context>
    <name>RegisterScreen</name>
    <message>
        <source>Create your account</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສ້າງບັນຊີຂອງທ່ານ</translation>
    </message>
    <message>
        <source>E-mail</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ອີເມວ</translation>
    </message>
    <message>
        <source>Shop name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຊື່ຮ້ານຄ້າ</translation>
    </message>
    <message>
        <source>Shop address</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ທີ່ຢູ່ ຮ້ານຄ້າ</translation>
    </message>
    <message>
        <source>Phone number</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເບີໂທລະສັບ</translation>
    </message>
    <message>
        <source>Create account</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສ້າງບັນຊີ</translation>
    </message>
    <message>
        <source>Already have an account? Sign in</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ມີບັນຊີແລ້ວບໍ? ເຂົ້າສູ່ລະບົບ</translation>
    </message>
</context>
<context>
    <name>ReorderableImageGrid</name>
    <message>
        <source>Cover</source>
        <extracomment>Lao original; faithful translation. %1: the picture&apos;s place, from 1</extracomment>
        <translation>ໜ້າປົກ</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>ຮູບທີ່ %1</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Date: </source>
        <extracomment>Before the report&apos;s range; th &quot;วันที่: &quot;, lo &quot;ວັນທີ່: &quot;</extracomment>
        <translation>ວັນທີ່: </translation>
    </message>
    <message>
        <source>Top products by amount</source>
        <translation>ສິນຄ້າຂາຍດີຕາມຍອດເງິນ</translation>
    </message>
    <message>
        <source>Sales per hour</source>
        <translation>ຍອດຂາຍລາຍຊົ່ວໂມງ</translation>
    </message>
    <message>
        <source>Sales per day</source>
        <translation>ຍອດຂາຍລາຍວັນ</translation>
    </message>
    <message>
        <source>The server could not send the report. The rows below are the previous ones.</source>
        <translation>ເຊີບເວີສົ່ງລາຍງານບໍ່ໄດ້. ລາຍການລຸ່ມນີ້ແມ່ນລາຍການກ່ອນໜ້າ.</translation>
    </message>
    <message>
        <source>No sales in this range</source>
        <translation>ບໍ່ມີຍອດຂາຍໃນຊ່ວງນີ້</translation>
    </message>
    <message>
        <source>Data not found</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບໍ່ພົບຂໍ້ມູນ</translation>
    </message>
    <message>
        <source>By document</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕາມ ເອກະສານ</translation>
    </message>
    <message>
        <source>Report by product</source>
        <translation>ລາຍງານຕາມສິນຄ້າ</translation>
    </message>
    <message>
        <source>Total amount</source>
        <extracomment>Thai &quot;รวมยอด&quot;, Lao &quot;ລວມຍອດ&quot;</extracomment>
        <translation>ລວມຍອດ</translation>
    </message>
    <message>
        <source>Bill total %1</source>
        <extracomment>%1: the bill&apos;s total; th &quot;ยอดบิล %1&quot;, lo &quot;ຍອດບິນ %1&quot;</extracomment>
        <translation>ຍອດບິນ %1</translation>
    </message>
    <message>
        <source>ID: %1 • Cus: %2 • Date: %3</source>
        <extracomment>%1 document number, %2 customer, %3 date. Thai uses its own words for customer and date; Lao its own words for all three, as the receipts list does.</extracomment>
        <translation>ເລກທີ່ບິນ: %1 • ລູກຄ້າ: %2 • ວັນທີ່: %3</translation>
    </message>
    <message>
        <source>Quantity %1</source>
        <extracomment>Lao original; faithful translation. %1: the quantity</extracomment>
        <translation>ຈຳນວນ %1</translation>
    </message>
    <message>
        <source>Amount %1</source>
        <extracomment>Lao original; faithful translation. %1: the amount</extracomment>
        <translation>ຈຳນວນເງິນ %1</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ເອກະສານ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>ວັນທີ່</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>ລູກຄ້າ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ຍອດລວມ</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>ສິນຄ້າ</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>ຈຳນວນ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>ຈຳນວນເງິນ</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <extracomment>English original; faithful translation. %1: the file&apos;s path</extracomment>
        <translation>ບັນທຶກໄວ້ທີ່ %1</translation>
    </message>
    <message>
        <source>%1 bills (%2) carry their day but no time, so they are not in the hours above.</source>
        <extracomment>English original; faithful translation. Under the hourly chart. %1: how many bills, %2: their total</extracomment>
        <translation>%1 ບິນ (%2) ມີແຕ່ວັນທີ່ ບໍ່ມີເວລາ ຈຶ່ງບໍ່ຢູ່ໃນຊົ່ວໂມງຂ້າງເທິງ.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>English original; faithful translation. %1: the file&apos;s path, %2: why it could not be written</extracomment>
        <translation>ບັນທຶກ %1 ບໍ່ໄດ້: %2</translation>
    </message>
</context>
<context>
    <name>SalePageController</name>
    <message>
        <source>No items to save</source>
        <translation>ບໍ່ມີລາຍການທີ່ຈະບັນທຶກ</translation>
    </message>
</context>
<context>
    <name>SaveUX</name>
    <message>
        <source>Saving...</source>
        <extracomment>Thai original; faithful translation. The saving dialog&apos;s title</extracomment>
        <translation>กำลังบันทึก...</translation>
    </message>
    <message>
        <source>Saving the data to the server</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>กำลังบันทึกข้อมูลไปยังเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>บันทึกไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>ScreenCapture</name>
    <message>
        <source>Please wait a moment</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>Testing the printer...</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>กำลังทดสอบการพิมพ์...</translation>
    </message>
    <message>
        <source>Cannot connect to the printer.</source>
        <extracomment>Lao original; faithful translation. A sample message of the screenshots</extracomment>
        <translation>ບໍ່ສາມາດເຊື່ອມຕໍ່ເຄື່ອງພິມໄດ້</translation>
    </message>
    <message>
        <source>Do you want to delete this item?</source>
        <extracomment>Lao original; faithful translation. A sample message of the screenshots</extracomment>
        <translation>ທ່ານຕ້ອງການລຶບລາຍການນີ້ບໍ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Lao original; faithful translation. A sample title of the screenshots</extracomment>
        <translation>ຢືນຢັນ</translation>
    </message>
    <message>
        <source>Please choose a product</source>
        <extracomment>Lao original; faithful translation. A sample message of the screenshots</extracomment>
        <translation>ກະລຸນາເລືອກສິນຄ້າ</translation>
    </message>
    <message>
        <source>Cannot connect to the server</source>
        <extracomment>Lao original; faithful translation. A sample message of the screenshots</extracomment>
        <translation>ເຊື່ອມຕໍ່ເຊີເວີບໍ່ໄດ້</translation>
    </message>
</context>
<context>
    <name>ServiceImageUpload</name>
    <message>
        <source>Upload failed!</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ອັບໂຫລດຂໍ້ມູນບໍ່ສຳເລັດ !</translation>
    </message>
</context>
<context>
    <name>SetPrinterPage</name>
    <message>
        <source>Printer settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕັ້ງຄ່າເຄື່ອງພີມ</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>ໃບຮັບເງິນ</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>ພິມອັດຕະໂນມັດ</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລົບ</translation>
    </message>
</context>
<context>
    <name>SetReceiptPage</name>
    <message>
        <source>Receipt settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕັ້ງຄ່າບິນຮັບເງິນ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບັນທຶກ</translation>
    </message>
    <message>
        <source>Receipt logo</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ໂລໂກ້ບິນ</translation>
    </message>
    <message>
        <source>Shop name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຊື່ຮ້ານ</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເບີໂທລະສັບ</translation>
    </message>
    <message>
        <source>e.g. 020-123-4567</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເຊັ່ນ 020-123-4567</translation>
    </message>
</context>
<context>
    <name>SetSystemPage</name>
    <message>
        <source>System settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕັ້ງຄ່າລະບົບ</translation>
    </message>
    <message>
        <source>My shop has seating tables</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຮ້ານ ຂ້ອຍມີ ໂຕ໋ະນັ່ງ</translation>
    </message>
    <message>
        <source>Confirm before printing orders</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຢືນຢັນພິມໃບອໍເດີ</translation>
    </message>
    <message>
        <source>Connect the bank QR system</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕັ້ງ ເຊຶ້ອມລະບົບທະນາຄານ QR</translation>
    </message>
</context>
<context>
    <name>SettingScreen</name>
    <message>
        <source>Settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕັ້ງຄ່າ</translation>
    </message>
</context>
<context>
    <name>SettingsController</name>
    <message>
        <source>Printer settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕັ້ງຄ່າພິມ</translation>
    </message>
    <message>
        <source>General settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕັ້ງຄ່າທົ່ວໄປ</translation>
    </message>
    <message>
        <source>Remove the account from the system</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລົບບັນຊີອອກຈາກລະບົບ</translation>
    </message>
    <message>
        <source>Frequently asked questions (FAQ)</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>คำถามที่พบบ่อย (FAQ)</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>วิดีโอสอนใช้งาน</translation>
    </message>
    <message>
        <source>Contact support</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>ติดต่อฝ่ายซัพพอร์ต</translation>
    </message>
    <message>
        <source>Report a problem / Feedback</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>แจ้งปัญหา / Feedback</translation>
    </message>
    <message>
        <source>System status</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>สถานะระบบ (System Status)</translation>
    </message>
    <message>
        <source>About the app / Version</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>เกี่ยวกับแอป / เวอร์ชัน</translation>
    </message>
    <message>
        <source>Could not launch %1</source>
        <extracomment>English original; faithful translation. %1: the help page&apos;s address</extracomment>
        <translation>ບໍ່ສາມາດເປີດ %1 ໄດ້</translation>
    </message>
    <message>
        <source>Do you want to remove the account from the system?</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ທ່ານຕ້ອງການລົບບັນຊີອອກຈາກລະບົບ ຫຼື ບໍ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຢືນຢັນ</translation>
    </message>
</context>
<context>
    <name>SocketService</name>
    <message>
        <source>Table: %1</source>
        <extracomment>English original; faithful translation. %1: the table the customer sits at</extracomment>
        <translation>ໂຕະ: %1</translation>
    </message>
</context>
<context>
    <name>StockListScreen</name>
    <message>
        <source>Branch/Warehouse</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສາຂາ/ສາງ</translation>
    </message>
    <message>
        <source>Search branch/warehouse</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຄົ້ນຫາສາຂາ/ສາງ</translation>
    </message>
</context>
<context>
    <name>TableCard</name>
    <message>
        <source>Table:%1</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>ໂຕ໋ະ:%1</translation>
    </message>
    <message>
        <source>%1 people</source>
        <extracomment>Lao original; faithful translation. %1: the number of guests</extracomment>
        <translation>%1 ຄົນ</translation>
    </message>
</context>
<context>
    <name>TableManager</name>
    <message>
        <source>Back</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ກັບຄືນ</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>View items</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ດູລາຍການ</translation>
    </message>
    <message>
        <source>Show the items in use</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສະແດງລາຍການທີ່ກຳລັງໃຊ້ງານ</translation>
    </message>
    <message>
        <source>Create QR code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສ້າງຄິວອາໂຄດ</translation>
    </message>
    <message>
        <source>Report a problem with this table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ແຈ້ງບັນຫາກ່ຽວກັບໂຕະນີ້</translation>
    </message>
    <message>
        <source>Move table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍ້າຍໂຕະ</translation>
    </message>
    <message>
        <source>Choose a new table for this order</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເລືອກໂຕະໃໝ່ສໍາລັບລາຍການນີ້</translation>
    </message>
    <message>
        <source>Check bill</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເຊັກບິນ</translation>
    </message>
    <message>
        <source>Split this order by table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ແຍກລາຍການນີ້ໄປຕາມໂຕະ</translation>
    </message>
    <message>
        <source>Take payment/Close table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຮັບເງິນ/ປິດໂຕ໊ະ</translation>
    </message>
    <message>
        <source>Cancel table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍົກເລີກໂຕ໊ະ</translation>
    </message>
</context>
<context>
    <name>TableMenuSheet</name>
    <message>
        <source>Manage table %1</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>ຈັດການໂຕ໊ະ %1</translation>
    </message>
</context>
<context>
    <name>TableMoveToTable</name>
    <message>
        <source>Manage table %1</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>ຈັດການໂຕ໊ະ %1</translation>
    </message>
</context>
<context>
    <name>TablesController</name>
    <message>
        <source>Free</source>
        <extracomment>Lao original; faithful translation. A table&apos;s state</extracomment>
        <translation>ວ່າງ</translation>
    </message>
    <message>
        <source>Seated</source>
        <extracomment>Lao original; faithful translation. A table&apos;s state: guests are eating</extracomment>
        <translation>ນັ່ງທານ</translation>
    </message>
    <message>
        <source>Check bill</source>
        <extracomment>Lao original; faithful translation. A table&apos;s state: the bill was asked for</extracomment>
        <translation>ເຊັກບິນ</translation>
    </message>
    <message>
        <source>Table not found. Please choose a new table.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບໍ່ພົບໂຕະ ກະລຸນາເລືອກໂຕະໃໝ່.</translation>
    </message>
    <message>
        <source>Please wait a moment...</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>กำลังพีม...</translation>
    </message>
    <message>
        <source>Do you really want to cancel table %1?</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>ທ່ານຕ້ອງການຍົກເລີກໂຕ໋ະ %1 ແທ້ບໍ່?</translation>
    </message>
    <message>
        <source>Confirm cancellation</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຢືນຢັນການຍົກເລີກ</translation>
    </message>
    <message>
        <source>The order on screen has items that are not saved yet. Save them before opening table %1?</source>
        <extracomment>English original; faithful translation. %1: the table to open</extracomment>
        <translation>ລາຍການໃນໜ້າຈໍຍັງບໍ່ໄດ້ບັນທຶກ. ບັນທຶກກ່ອນເປີດໂຕະ %1 ບໍ?</translation>
    </message>
    <message>
        <source>Table %1 has items that are not saved yet. Save them to table %1 before opening table %2?</source>
        <extracomment>English original; faithful translation. %1: the open table, %2: the table to open</extracomment>
        <translation>ໂຕະ %1 ມີລາຍການທີ່ຍັງບໍ່ໄດ້ບັນທຶກ. ບັນທຶກເຂົ້າໂຕະ %1 ກ່ອນເປີດໂຕະ %2 ບໍ?</translation>
    </message>
    <message>
        <source>The kitchen already has their tickets.</source>
        <extracomment>English original; faithful translation. After the question to save unsaved items</extracomment>
        <translation>ຄົວໄດ້ຮັບໃບສັ່ງແລ້ວ.</translation>
    </message>
    <message>
        <source>Items not saved</source>
        <extracomment>English original; faithful translation. The title of the question to save first</extracomment>
        <translation>ລາຍການຍັງບໍ່ໄດ້ບັນທຶກ</translation>
    </message>
</context>
<context>
    <name>ToastUi</name>
    <message>
        <source>No data found</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບໍ່ພົບຂໍ້ມູນ</translation>
    </message>
</context>
<context>
    <name>ToolsScreenPage</name>
    <message>
        <source>Print refund receipt</source>
        <extracomment>th &quot;พิมพ์ใบเสร็จคืนเงิน&quot;, lo &quot;ພິມບິນຮັບເງິນຄືນ&quot;</extracomment>
        <translation>ພິມບິນຮັບເງິນຄືນ</translation>
    </message>
    <message>
        <source>Paid receipts</source>
        <extracomment>th &quot;รายการบิลที่ชำระแล้ว&quot;, lo &quot;ລາຍການບິນທີ່ຮັບເງິນ&quot;</extracomment>
        <translation>ລາຍການບິນທີ່ຮັບເງິນ</translation>
    </message>
    <message>
        <source>Open the cash drawer</source>
        <extracomment>Lao original &quot;ເປິດລີ້ນຊັບເກັບເງິນ&quot;; faithful translation</extracomment>
        <translation>ເປິດລີ້ນຊັບເກັບເງິນ</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <extracomment>Lao original &quot;ຕັ້ງຄ່າເຄືອງພິມ&quot;; faithful translation</extracomment>
        <translation>ຕັ້ງຄ່າເຄືອງພິມ</translation>
    </message>
    <message>
        <source>Open Cash drawer</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເປີດລິ້ນຊັກເງິນ</translation>
    </message>
    <message>
        <source>Setting Printer</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຕັ້ງຄ່າເຄື່ອງພິມ</translation>
    </message>
</context>
<context>
    <name>UpdateUserController</name>
    <message>
        <source>Too long: at most %1 characters</source>
        <extracomment>English original; faithful translation. %1: the longest text allowed</extracomment>
        <translation>ຍາວເກີນໄປ: ບໍ່ເກີນ %1 ຕົວອັກສອນ</translation>
    </message>
    <message>
        <source>This is not an e-mail address</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ນີ້ບໍ່ແມ່ນທີ່ຢູ່ອີເມວ</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>English original; faithful translation. %1: the server&apos;s reason</extracomment>
        <translation>ບັນທຶກບໍ່ສຳເລັດ: %1</translation>
    </message>
    <message>
        <source>The server cannot be reached: the change is kept on this till and sent at the next try.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຕິດຕໍ່ເຊີບເວີບໍ່ໄດ້: ການປ່ຽນແປງຖືກເກັບໄວ້ໃນເຄື່ອງນີ້ ແລະ ຈະສົ່ງໃນຄັ້ງຕໍ່ໄປ.</translation>
    </message>
</context>
<context>
    <name>UpdateUserScreen</name>
    <message>
        <source>Cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍົກເລິກ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບັນທຶກ</translation>
    </message>
    <message>
        <source>Enter the information</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ປ້ອນຂໍ້ມູນ</translation>
    </message>
</context>
</TS>
