<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name></name>
    <message id="Accounting_System">
        <source>Accounting System</source>
        <translation>Muhasebe Sistemi</translation>
    </message>
    <message id="ActionsFor">
        <source>Actions for: </source>
        <translation>İşlemler: </translation>
    </message>
    <message id="Activity">
        <source>Activity</source>
        <translation>Hareketler</translation>
    </message>
    <message id="Add_Note">
        <source>Add Note</source>
        <translation>Not Ekle</translation>
    </message>
    <message id="Add_Notification">
        <source>Send Notification</source>
        <translation>Bildirim Gönder</translation>
    </message>
    <message id="Add_user">
        <source>Add User</source>
        <translation>Kullanıcı Ekle</translation>
    </message>
    <message id="Add_Users">
        <source>Add Additional Users</source>
        <translation>Başka Kullanıcılar Ekle</translation>
    </message>
    <message id="AddContact">
        <source>Add Contact</source>
        <translation>Kişi Ekle</translation>
    </message>
    <message id="Added_as_Favourite">
        <source>Added as Favorite</source>
        <translation>Favorilere Eklendi</translation>
    </message>
    <message id="AddedFavorite">
        <source>Added as Favorite</source>
        <translation>Favorilere Eklendi</translation>
    </message>
    <message id="AddExisting">
        <source>Add Existing</source>
        <translation>Mevcut Kişiyi Ekle</translation>
    </message>
    <message id="AdditionalNotes">
        <source>Additional Notes</source>
        <translation>Ek Notlar</translation>
    </message>
    <message id="AddNewProspect">
        <source>Add New Prospect</source>
        <translation>Yeni Müşteri Adayı Ekle</translation>
    </message>
    <message id="AddNewProspectQues">
        <source>You are going to add this prospect. Are you sure?</source>
        <translation>Bu müşteri adayını eklemek üzeresiniz. Emin misiniz?</translation>
    </message>
    <message id="AddNote">
        <source>Add Note</source>
        <translation>Not Ekle</translation>
    </message>
    <message id="AddReminder">
        <source>Add Reminder</source>
        <translation>Hatırlatıcı Ekle</translation>
    </message>
    <message id="Age">
        <source>Age</source>
        <translation>Yaş</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="Attache">
        <source>Attache</source>
        <translation>Attache</translation>
    </message>
    <message id="Australia">
        <source>Australia</source>
        <translation>Avustralya</translation>
    </message>
    <message id="Business_Type">
        <source>Business Type</source>
        <translation>İşletme Türü</translation>
    </message>
    <message id="Canada">
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>İptal etmek</translation>
    </message>
    <message id="CancelConnectionCloudSure">
        <source>This will cancel your connection to your cloud accounting system. Are you sure?</source>
        <translation>Bulut muhasebe sisteminizle bağlantınız iptal edilecek. Emin misiniz?</translation>
    </message>
    <message id="Clickaddnote">
        <source>Click to add a note to </source>
        <translation>Not eklemek için tıklayın: </translation>
    </message>
    <message id="ClickAddNotification">
        <source>Click to send a notification</source>
        <translation>Bildirim göndermek için tıklayın</translation>
    </message>
    <message id="Clickaddreminder">
        <source>Click to add personal reminder</source>
        <translation>Kişisel hatırlatıcı eklemek için tıklayın</translation>
    </message>
    <message id="ClickHideZAVO">
        <source>Click to Hide this ZAVO entry</source>
        <translation>Bu ZAVO kaydını gizlemek için tıklayın</translation>
    </message>
    <message id="ClickopenEmail">
        <source>Click to open Email app</source>
        <translation>E-posta uygulamasını açmak için tıklayın</translation>
    </message>
    <message id="ClicktoHome">
        <source>Click to return to Home page</source>
        <translation>Ana sayfaya dönmek için tıklayın</translation>
    </message>
    <message id="Code">
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message id="Company_registration">
        <source>Company registration</source>
        <translation>Şirket kaydı</translation>
    </message>
    <message id="Completed">
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message id="ConnectionTerminated">
        <source>Your connection will be terminated but your data will remain</source>
        <translation>Bağlantınız sonlandırılacak ancak verileriniz korunacak</translation>
    </message>
    <message id="Contact">
        <source>Contact</source>
        <translation>Kişi</translation>
    </message>
    <message id="ContactDelete">
        <source>You are going to remove this contact from customer. It still will be available in Contacts app.</source>
        <translation>Bu kişiyi müşteriden kaldırmak üzeresiniz. Kişi, Kişiler uygulamasında kalmaya devam edecek.</translation>
    </message>
    <message id="ContactInvalid">
        <source>Contact form is invalid. Please check all fields and try again.</source>
        <translation>Kişi formu geçersiz. Lütfen tüm alanları kontrol edip yeniden deneyin.</translation>
    </message>
    <message id="Contacts">
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
    <message id="Continue ">
        <source>Continue </source>
        <translation>Devam </translation>
    </message>
    <message id="Country">
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message id="Created">
        <source>Created</source>
        <translation>Oluşturuldu</translation>
    </message>
    <message id="CreatedBy">
        <source>Created By</source>
        <translation>Oluşturan</translation>
    </message>
    <message id="CreateNewContact">
        <source>Create New Contact</source>
        <translation>Yeni Kişi Oluştur</translation>
    </message>
    <message id="Currency">
        <source>Currency</source>
        <translation>Para Birimi</translation>
    </message>
    <message id="CusteTrendingMonth">
        <source>Customers Trending This Month</source>
        <translation>Bu Ay Yükselen Müşteriler</translation>
    </message>
    <message id="Customer">
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message id="Customer_Filter">
        <source>Customer Filter</source>
        <translation>Müşteri Filtresi</translation>
    </message>
    <message id="Customer_Name_Display">
        <source>Customer Name Display</source>
        <translation>Müşteri Adı Gösterimi</translation>
    </message>
    <message id="Customer_Rank">
        <source>Customer Rankings</source>
        <translation>Müşteri Sıralamaları</translation>
    </message>
    <message id="Customers">
        <source>Customers</source>
        <translation>Müşteriler</translation>
    </message>
    <message id="CustsTrendingWeek">
        <source>Customers Trending This Week</source>
        <translation>Bu Hafta Yükselen Müşteriler</translation>
    </message>
    <message id="Data_sourced">
        <source>Data is sourced from</source>
        <translation>Veri kaynağı</translation>
    </message>
    <message id="DataRemoved">
        <source>Your connection and data will be removed and you will be logged out</source>
        <translation>Bağlantınız ve verileriniz kaldırılacak, oturumunuz kapatılacak</translation>
    </message>
    <message id="DateCreated">
        <source>Date Created</source>
        <translation>Oluşturulma Tarihi</translation>
    </message>
    <message id="Delete_Note">
        <source>Delete Note</source>
        <translation>Notu Sil</translation>
    </message>
    <message id="DeleteAllDataQuestion">
        <source>Do you also want to delete all data in this ZAVO account?</source>
        <translation>Bu ZAVO hesabındaki tüm verileri de silmek istiyor musunuz?</translation>
    </message>
    <message id="DeleteDataOption">
        <source>Delete Data Option</source>
        <translation>Veri Silme Seçeneği</translation>
    </message>
    <message id="DeleteprospectSure">
        <source>You are going to delete this prospect. Are you sure? </source>
        <translation>Bu müşteri adayını silmek üzeresiniz. Emin misiniz? </translation>
    </message>
    <message id="Demo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="Demo_registration">
        <source>Demo registration</source>
        <translation>Demo kaydı</translation>
    </message>
    <message id="Dependent_Children">
        <source>Dependent Children</source>
        <translation>Bakmakla Yükümlü Olunan Çocuklar</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message id="DueDate">
        <source>Due Date</source>
        <translation>Bitiş Tarihi</translation>
    </message>
    <message id="Dynamics">
        <source>Dynamics</source>
        <translation>Dynamics</translation>
    </message>
    <message id="Edit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="Edit_reminder">
        <source>Edit reminder</source>
        <translation>Hatırlatıcıyı düzenle</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message id="EmailContact">
        <source>Email Contact</source>
        <translation>Kişiye E-posta Gönder</translation>
    </message>
    <message id="EmailError">
        <source>Email Error</source>
        <translation>E-posta Hatası</translation>
    </message>
    <message id="EmailNotSupported">
        <source>Email is not supported on this device</source>
        <translation>Bu cihazda e-posta desteklenmiyor</translation>
    </message>
    <message id="Emails">
        <source>Emails</source>
        <translation>E-posta Adresleri</translation>
    </message>
    <message id="EmailSentNewUser">
        <source>An Email has been sent to this email address with details of access to this Company ZAVO</source>
        <translation>Bu şirketin ZAVO hesabına erişim bilgilerini içeren bir e-posta bu adrese gönderildi</translation>
    </message>
    <message id="Employment_Status">
        <source>Employment Status</source>
        <translation>Çalışma Durumu</translation>
    </message>
    <message id="EnglishUK">
        <source>English-UK</source>
        <translation>İngilizce (Birleşik Krallık) </translation>
    </message>
    <message id="EnglishUS">
        <source>English-US</source>
        <translation>İngilizce (ABD)</translation>
    </message>
    <message id="EnterNote">
        <source>Enter Note here</source>
        <translation>Notu buraya girin</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message id="ErrorContacts">
        <source>Error getting Contacts</source>
        <translation>Kişiler alınırken hata oluştu</translation>
    </message>
    <message id="ErrorOccurred">
        <source>An Error Occurred</source>
        <translation>Bir Hata Oluştu</translation>
    </message>
    <message id="Estimated_Income">
        <source>Estimated Income</source>
        <translation>Tahmini Gelir</translation>
    </message>
    <message id="Estimated_Turnover">
        <source>Estimated Turnover</source>
        <translation>Tahmini Ciro</translation>
    </message>
    <message id="Europe">
        <source>Europe</source>
        <translation>Avrupa</translation>
    </message>
    <message id="FamilName">
        <source>FamilyName</source>
        <translation>Soyadı</translation>
    </message>
    <message id="Family_Status">
        <source>Family Status</source>
        <translation>Medeni Durum</translation>
    </message>
    <message id="favorites">
        <source>favorites</source>
        <translation>favoriler</translation>
    </message>
    <message id="Favourites">
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message id="FirstName">
        <source>FirstName</source>
        <translation>Adı</translation>
    </message>
    <message id="French">
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message id="German">
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message id="Graph">
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message id="Great_Plains">
        <source>Great Plains</source>
        <translation>Great Plains</translation>
    </message>
    <message id="Grid_shows_Last">
        <source>Grid shows Last</source>
        <translation>Tabloda gösterilen son</translation>
    </message>
    <message id="Group_One">
        <source>Group One</source>
        <translation>Birinci Grup</translation>
    </message>
    <message id="Group_Three">
        <source>Group Three</source>
        <translation>Üçüncü Grup</translation>
    </message>
    <message id="Group_Two">
        <source>Group Two</source>
        <translation>İkinci Grup</translation>
    </message>
    <message id="Grouped by:">
        <source>Grouped by:</source>
        <translation>Gruplama:</translation>
    </message>
    <message id="Hide_Item">
        <source>Hide Item</source>
        <translation>Öğeyi Gizle</translation>
    </message>
    <message id="HideItem">
        <source>Hide Item</source>
        <translation>Öğeyi Gizle</translation>
    </message>
    <message id="HomePage">
        <source>Home Page</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message id="Industry_Class">
        <source>Industry Class</source>
        <translation>Sektör</translation>
    </message>
    <message id="Industry_SubClass">
        <source>Industry SubClass</source>
        <translation>Alt Sektör</translation>
    </message>
    <message id="ItemClicked">
        <source>Item Clicked</source>
        <translation>Öğe Tıklandı</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="Last Year">
        <source>Last Year</source>
        <translation>Geçen Yıl</translation>
    </message>
    <message id="Location">
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message id="Login_Error">
        <source>Login Error</source>
        <translation>Oturum Açma Hatası</translation>
    </message>
    <message id="Logout">
        <source>Logout</source>
        <translation>Oturumu Kapat</translation>
    </message>
    <message id="Make_Reminder">
        <source>Make Reminder</source>
        <translation>Hatırlatıcı Oluştur</translation>
    </message>
    <message id="Margin">
        <source>Margin</source>
        <translation>Kâr Marjı</translation>
    </message>
    <message id="MiddleName">
        <source>MiddleName</source>
        <translation>İkinci Adı</translation>
    </message>
    <message id="Modify Note">
        <source>Modify Note</source>
        <translation>Notu Değiştir</translation>
    </message>
    <message id="ModifyNote">
        <source>Modify Note</source>
        <translation>Notu Değiştir</translation>
    </message>
    <message id="Money_Value">
        <source>Money Value</source>
        <translation>Parasal Değer</translation>
    </message>
    <message id="Months">
        <source>Months</source>
        <translation>Ay</translation>
    </message>
    <message id="Name">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="NavigatetoCustomer">
        <source>Navigate to Related Customer</source>
        <translation>İlgili Müşteriye Git</translation>
    </message>
    <message id="NavigatetoProduct">
        <source>Navigate to Related Product</source>
        <translation>İlgili Ürüne Git</translation>
    </message>
    <message id="New_reminder">
        <source>New reminder</source>
        <translation>Yeni hatırlatıcı</translation>
    </message>
    <message id="New_Zealand">
        <source>New Zealand</source>
        <translation>Yeni Zelanda</translation>
    </message>
    <message id="No">
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message id="No number specified">
        <source>No number specified</source>
        <translation>Numara belirtilmedi</translation>
    </message>
    <message id="NoActivity">
        <source>No Activity to Show</source>
        <translation>Gösterilecek Hareket Yok</translation>
    </message>
    <message id="NoDecimals">
        <source>No Decimals</source>
        <translation>Ondalıksız</translation>
    </message>
    <message id="NoGrouping">
        <source>No Grouping</source>
        <translation>Gruplama Yok</translation>
    </message>
    <message id="Normal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="Note">
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message id="Notes">
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message id="Notifications">
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message id="NotSupported">
        <source>Not Supported</source>
        <translation>Desteklenmiyor</translation>
    </message>
    <message id="Number_of_Staff">
        <source>Number of Staff</source>
        <translation>Çalışan Sayısı</translation>
    </message>
    <message id="NumberError">
        <source>Number Error</source>
        <translation>Numara Hatası</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="Open ">
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message id="Opportunities">
        <source>Opportunities</source>
        <translation>Fırsatlar</translation>
    </message>
    <message id="Opportunity">
        <source>Opportunity</source>
        <translation>Fırsat</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message id="Phone">
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message id="PhoneCall">
        <source>Phone Call</source>
        <translation>Telefon Araması</translation>
    </message>
    <message id="PhoneNotSupported">
        <source>Telephone is not supported on this device</source>
        <translation>Bu cihazda telefon araması desteklenmiyor</translation>
    </message>
    <message id="Phones">
        <source>Phones</source>
        <translation>Telefonlar</translation>
    </message>
    <message id="Product">
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message id="Products">
        <source>Products</source>
        <translation>Ürünler</translation>
    </message>
    <message id="ProductTrendingMonth">
        <source>Products Trending This Month</source>
        <translation>Bu Ay Yükselen Ürünler</translation>
    </message>
    <message id="ProductTrendingWeek">
        <source>Products Trending This Week</source>
        <translation>Bu Hafta Yükselen Ürünler</translation>
    </message>
    <message id="Profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="ProspectName">
        <source>Prospect name</source>
        <translation>Müşteri adayının adı</translation>
    </message>
    <message id="Register_company">
        <source>Register company</source>
        <translation>Şirketi kaydet</translation>
    </message>
    <message id="Registration_Error">
        <source>Registration Error</source>
        <translation>Kayıt Hatası</translation>
    </message>
    <message id="Reminders">
        <source>Reminders</source>
        <translation>Hatırlatıcılar</translation>
    </message>
    <message id="Remove">
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message id="ResetQuestion">
        <source>Reset Options. Are you sure?</source>
        <translation>Seçenekler sıfırlanacak. Emin misiniz?</translation>
    </message>
    <message id="Residential_Location">
        <source>Residential Location</source>
        <translation>İkamet Yeri</translation>
    </message>
    <message id="SAP">
        <source>SAP</source>
        <translation>SAP</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="Save_Changes">
        <source>Save Changes</source>
        <translation>Değişiklikleri Kaydet</translation>
    </message>
    <message id="Save_Note">
        <source>Save Note</source>
        <translation>Notu Kaydet</translation>
    </message>
    <message id="SaveNewProspect">
        <source>Save new Prospect</source>
        <translation>Yeni Müşteri Adayını Kaydet</translation>
    </message>
    <message id="Select_country">
        <source>Select country</source>
        <translation>Ülke seçin</translation>
    </message>
    <message id="SendEmail">
        <source>Send Email</source>
        <translation>E-posta Gönder</translation>
    </message>
    <message id="SendEmailQuestion">
        <source>Do you want to send an email to</source>
        <translation>Şu alıcıya e-posta göndermek istiyor musunuz:</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="Sex">
        <source>Sex</source>
        <translation>Cinsiyet</translation>
    </message>
    <message id="Showing">
        <source>Showing</source>
        <translation>Gösterilen</translation>
    </message>
    <message id="Skip">
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message id="South_Africa">
        <source>South Africa</source>
        <translation>Güney Afrika</translation>
    </message>
    <message id="Spanish">
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message id="Started">
        <source>Started</source>
        <translation>Başladı</translation>
    </message>
    <message id="Strength">
        <source>Strength</source>
        <translation>Güçlü Yön</translation>
    </message>
    <message id="Strengths">
        <source>Strengths</source>
        <translation>Güçlü Yönler</translation>
    </message>
    <message id="Success">
        <source>Success!</source>
        <translation>Başarılı!</translation>
    </message>
    <message id="Swedish">
        <source>Swedish</source>
        <translation>İsveç </translation>
    </message>
    <message id="This Year">
        <source>This Year</source>
        <translation>Bu Yıl</translation>
    </message>
    <message id="Threat">
        <source>Threat</source>
        <translation>Tehdit</translation>
    </message>
    <message id="Threats">
        <source>Threats</source>
        <translation>Tehditler</translation>
    </message>
    <message id="Title">
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message id="top">
        <source>top</source>
        <translation>en iyi</translation>
    </message>
    <message id="Top_20_Customers">
        <source>Top Customers</source>
        <translation>En İyi Müşteriler</translation>
    </message>
    <message id="Top_20_Products">
        <source>Top Products</source>
        <translation>En İyi Ürünler</translation>
    </message>
    <message id="Top_Customers">
        <source>Top Customers</source>
        <translation>En İyi Müşteriler</translation>
    </message>
    <message id="Top_Opportunities">
        <source>Top Opportunities</source>
        <translation>En İyi Fırsatlar</translation>
    </message>
    <message id="TopCustOpportunities">
        <source>Top Customer Opportunities</source>
        <translation>En İyi Müşteri Fırsatları</translation>
    </message>
    <message id="TopCustsMonth">
        <source>Top Customers This Month</source>
        <translation>Bu Ayın En İyi Müşterileri</translation>
    </message>
    <message id="TopCustsWeek">
        <source>Top Customers This Week</source>
        <translation>Bu Haftanın En İyi Müşterileri</translation>
    </message>
    <message id="TopCustsYear">
        <source>Top Customers This Year</source>
        <translation>Bu Yılın En İyi Müşterileri</translation>
    </message>
    <message id="TopProductOpportunities">
        <source>Top Product Opportunities</source>
        <translation>En İyi Ürün Fırsatları</translation>
    </message>
    <message id="TopProductsMonth">
        <source>Top Products This Month</source>
        <translation>Bu Ayın En İyi Ürünleri</translation>
    </message>
    <message id="TopProductsWeek">
        <source>Top Products This Week</source>
        <translation>Bu Haftanın En İyi Ürünleri</translation>
    </message>
    <message id="TopProductsYear">
        <source>Top Products This Year</source>
        <translation>Bu Yılın En İyi Ürünleri</translation>
    </message>
    <message id="Turkish">
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message id="Units">
        <source>Units</source>
        <translation>Adet</translation>
    </message>
    <message id="USA">
        <source>USA</source>
        <translation>ABD</translation>
    </message>
    <message id="Value">
        <source>Value</source>
        <translation>Tutar</translation>
    </message>
    <message id="View">
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message id="WantSendEmail">
        <source>Do you want to send an email to</source>
        <translation>Şu alıcıya e-posta göndermek istiyor musunuz:</translation>
    </message>
    <message id="WantToCall">
        <source>Do you want to call</source>
        <translation>Şu numarayı aramak istiyor musunuz:</translation>
    </message>
    <message id="Warning">
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message id="Warning ">
        <source>Warning </source>
        <translation>Uyarı </translation>
    </message>
    <message id="Weakness">
        <source>Weakness</source>
        <translation>Zayıf Yön</translation>
    </message>
    <message id="Weaknesses">
        <source>Weaknesses</source>
        <translation>Zayıf Yönler</translation>
    </message>
    <message id="Write_Email">
        <source>Write Email</source>
        <translation>E-posta Yaz</translation>
    </message>
    <message id="Xero">
        <source>Xero</source>
        <translation>Xero</translation>
    </message>
    <message id="Yes">
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message id="AddEmail">
        <source>Add email</source>
        <translation>E-posta ekle</translation>
    </message>
    <message id="AddPhone">
        <source>Add phone</source>
        <translation>Telefon ekle</translation>
    </message>
    <message id="AddToFavourites">
        <source>Add to favourites</source>
        <translation>Sık kullanılanlara ekle</translation>
    </message>
    <message id="AnotherUserSignedIn">
        <source>Another user has signed in.</source>
        <translation>Başka bir kullanıcı oturum açtı.</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="BookChangedElsewhere">
        <source>The address book was changed by another program. Please try again.</source>
        <translation>Adres defteri başka bir program tarafından değiştirildi. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="BookUnreadable">
        <source>The address book %1 cannot be read.</source>
        <translation>%1 adres defteri okunamıyor.</translation>
    </message>
    <message id="Captions">
        <source>Captions</source>
        <translation>Sütun başlıkları</translation>
    </message>
    <message id="ChangesLost">
        <source>If you continue, your changes are lost.</source>
        <translation>Devam ederseniz değişiklikleriniz kaybolur.</translation>
    </message>
    <message id="DraftKept">
        <source>The notification that you had not sent was saved as a draft</source>
        <translation>Göndermediğiniz bildirim taslak olarak kaydedildi</translation>
    </message>
    <message id="Choices">
        <source>Choices</source>
        <translation>Seçenekler</translation>
    </message>
    <message id="Choose">
        <source>Choose</source>
        <translation>Seçin</translation>
    </message>
    <message id="CloseUnsentQues">
        <source>A notification has not been sent. Close anyway?</source>
        <translation>Bir bildirim gönderilmedi. Yine de kapatılsın mı?</translation>
    </message>
    <message id="ColumnNotMonth">
        <source>The reply's column "%1" does not name a month.</source>
        <translation>Yanıtın "%1" sütunu bir ay belirtmiyor.</translation>
    </message>
    <message id="ContactGone">
        <source>The contact is no longer in the address book.</source>
        <translation>Kişi artık adres defterinde değil.</translation>
    </message>
    <message id="ContactNotCreated">
        <source>The address book could not create the contact.</source>
        <translation>Adres defteri kişiyi oluşturamadı.</translation>
    </message>
    <message id="DeleteProspect">
        <source>Delete prospect</source>
        <translation>Potansiyel müşteriyi sil</translation>
    </message>
    <message id="EarlierLetters">
        <source>Earlier letters</source>
        <translation>Önceki harfler</translation>
    </message>
    <message id="FirstLetters">
        <source>First letters</source>
        <translation>Baş harfler</translation>
    </message>
    <message id="Introduction">
        <source>Introduction</source>
        <translation>Tanıtım</translation>
    </message>
    <message id="JsonEmpty">
        <source>It is empty.</source>
        <translation>Yanıt boş.</translation>
    </message>
    <message id="JsonMisspelt">
        <source>A value is misspelt.</source>
        <translation>Bir değer yanlış yazılmış.</translation>
    </message>
    <message id="JsonTrailing">
        <source>Something follows its end.</source>
        <translation>Sonundan sonra bir şey geliyor.</translation>
    </message>
    <message id="KindOfCustomer">
        <source>Kind of customer</source>
        <translation>Müşteri türü</translation>
    </message>
    <message id="LaterLetters">
        <source>Later letters</source>
        <translation>Sonraki harfler</translation>
    </message>
    <message id="Loading">
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message id="Menu">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message id="Navigation">
        <source>Navigation</source>
        <translation>Gezinme</translation>
    </message>
    <message id="NextMonth">
        <source>Next month</source>
        <translation>Sonraki ay</translation>
    </message>
    <message id="NoAddressBook">
        <source>There is no address book on this device.</source>
        <translation>Bu cihazda adres defteri yok.</translation>
    </message>
    <message id="NoBrowser">
        <source>No browser could open %1</source>
        <translation>%1 hiçbir tarayıcıda açılamadı</translation>
    </message>
    <message id="NoTls">
        <source>No secure connection to %1 could be made. The server did not speak TLS.</source>
        <translation>%1 ile güvenli bağlantı kurulamadı. Sunucu TLS kullanmıyor.</translation>
    </message>
    <message id="NotAmongUsers">
        <source>The service does not list you among the company's users.</source>
        <translation>Hizmet sizi şirketin kullanıcıları arasında göstermiyor.</translation>
    </message>
    <message id="NotSaved">
        <source>%1 could not be saved: %2</source>
        <translation>%1 kaydedilemedi: %2</translation>
    </message>
    <message id="PreviousMonth">
        <source>Previous month</source>
        <translation>Önceki ay</translation>
    </message>
    <message id="RankedLists">
        <source>Ranked lists</source>
        <translation>Sıralamalar</translation>
    </message>
    <message id="ReminderNotCreated">
        <source>The reminder could not be created.</source>
        <translation>Anımsatıcı oluşturulamadı.</translation>
    </message>
    <message id="RemovesRecipient">
        <source>Removes a recipient</source>
        <translation>Bir alıcıyı kaldırır</translation>
    </message>
    <message id="ReplyCharset">
        <source>The reply cannot be read in the character set that it names.</source>
        <translation>Yanıt, belirttiği karakter kümesinde okunamıyor.</translation>
    </message>
    <message id="ReplyLacksColumn">
        <source>The reply's table has no column "%1".</source>
        <translation>Yanıtın tablosunda "%1" sütunu yok.</translation>
    </message>
    <message id="ReplyLacksTable">
        <source>The reply has no table named "Table".</source>
        <translation>Yanıtta "Table" adlı bir tablo yok.</translation>
    </message>
    <message id="ReplyNotJson">
        <source>The reply is not valid JSON: %1</source>
        <translation>Yanıt geçerli bir JSON değil: %1</translation>
    </message>
    <message id="ReplyTooDeep">
        <source>The reply is nested too deeply.</source>
        <translation>Yanıt çok derin iç içe geçmiş.</translation>
    </message>
    <message id="ReplyTooFewColumns">
        <source>The reply's table has too few columns.</source>
        <translation>Yanıtın tablosunda çok az sütun var.</translation>
    </message>
    <message id="ReplyTooFewRows">
        <source>The reply's table has too few rows.</source>
        <translation>Yanıtın tablosunda çok az satır var.</translation>
    </message>
    <message id="ReplyTooFewTables">
        <source>The reply has too few tables.</source>
        <translation>Yanıtta çok az tablo var.</translation>
    </message>
    <message id="ReplyTooLong">
        <source>The reply is longer than %1 bytes.</source>
        <translation>Yanıt %1 bayttan uzun.</translation>
    </message>
    <message id="RequestCancelled">
        <source>The request was cancelled.</source>
        <translation>İstek iptal edildi.</translation>
    </message>
    <message id="RequestFailed">
        <source>The request to %1 failed (%2).</source>
        <translation>%1 adresine yapılan istek başarısız oldu (%2).</translation>
    </message>
    <message id="RequestNotAccepted">
        <source>The service did not accept the request.</source>
        <translation>Hizmet isteği kabul etmedi.</translation>
    </message>
    <message id="Scroll">
        <source>Scroll</source>
        <translation>Kaydır</translation>
    </message>
    <message id="ScrollSideways">
        <source>Scroll sideways</source>
        <translation>Yatay kaydır</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="SearchText">
        <source>Search text</source>
        <translation>Arama metni</translation>
    </message>
    <message id="ServerClosedReply">
        <source>The server %1 closed the connection before its reply was complete.</source>
        <translation>%1 sunucusu, yanıtı tamamlanmadan bağlantıyı kapattı.</translation>
    </message>
    <message id="ServerClosedUnanswered">
        <source>The server %1 closed the connection before it answered.</source>
        <translation>%1 sunucusu, yanıt vermeden bağlantıyı kapattı.</translation>
    </message>
    <message id="ServerNoAnswer">
        <source>The server %1 did not answer in time.</source>
        <translation>%1 sunucusu zamanında yanıt vermedi.</translation>
    </message>
    <message id="ServerNotFound">
        <source>The server %1 was not found.</source>
        <translation>%1 sunucusu bulunamadı.</translation>
    </message>
    <message id="ServerRefused">
        <source>The server %1 refused the connection.</source>
        <translation>%1 sunucusu bağlantıyı reddetti.</translation>
    </message>
    <message id="ShowHiddenItems">
        <source>Show hidden items</source>
        <translation>Gizli öğeleri göster</translation>
    </message>
    <message id="Slide">
        <source>Slide</source>
        <translation>Slayt</translation>
    </message>
    <message id="Tabs">
        <source>Tabs</source>
        <translation>Sekmeler</translation>
    </message>
    <message id="TryAgain">
        <source>Try Again</source>
        <translation>Tekrar Dene</translation>
    </message>
    <message id="Unread">
        <source>Unread</source>
        <translation>Okunmamış</translation>
    </message>
    <message id="UntrustedCertificate">
        <source>No secure connection to %1 could be made. Its certificate may not be trusted.</source>
        <translation>%1 ile güvenli bağlantı kurulamadı. Sertifikasına güvenilmiyor olabilir.</translation>
    </message>
    <message id="UserChanged">
        <source>The user has changed.</source>
        <translation>Kullanıcı değişti.</translation>
    </message>
    <message id="ValueNotCharacter">
        <source>A value in the reply's column "%1" is not one character.</source>
        <translation>Yanıtın "%1" sütunundaki bir değer tek bir karakter değil.</translation>
    </message>
    <message id="ValueNotDate">
        <source>A value in the reply's column "%1" is not a date.</source>
        <translation>Yanıtın "%1" sütunundaki bir değer tarih değil.</translation>
    </message>
    <message id="ValueNotDecimal">
        <source>A value in the reply's column "%1" is not a decimal number.</source>
        <translation>Yanıtın "%1" sütunundaki bir değer ondalık sayı değil.</translation>
    </message>
    <message id="ValueNotInt32">
        <source>A value in the reply's column "%1" is not a 32-bit number.</source>
        <translation>Yanıtın "%1" sütunundaki bir değer 32 bitlik bir sayı değil.</translation>
    </message>
    <message id="ValueNotText">
        <source>A value in the reply's column "%1" is not a text.</source>
        <translation>Yanıtın "%1" sütunundaki bir değer metin değil.</translation>
    </message>
    <message id="ValueNotWhole">
        <source>A value in the reply's column "%1" is not a whole number.</source>
        <translation>Yanıtın "%1" sütunundaki bir değer tam sayı değil.</translation>
    </message>
    <message id="OptionsNotLoaded">
        <source>The display options have not been loaded.</source>
        <translation>Görüntüleme seçenekleri yüklenmedi.</translation>
    </message>
    <message id="NoteIdNotNumber">
        <source>The note's id is not a number.</source>
        <translation>Notun kimliği bir sayı değil.</translation>
    </message>
    <message id="SignedInAgain">
        <source>Another sign-in has taken place since the request was sent.</source>
        <translation>İstek gönderildikten sonra başka bir oturum açıldı.</translation>
    </message>
    <message id="NoUserSignedIn">
        <source>No user is signed in.</source>
        <translation>Oturum açmış kullanıcı yok.</translation>
    </message>
    <message id="RegistrationIdMalformed">
        <source>The server's registration id is malformed.</source>
        <translation>Sunucunun kayıt kimliği bozuk.</translation>
    </message>
</context>
</TS>
