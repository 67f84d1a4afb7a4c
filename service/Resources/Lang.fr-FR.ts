<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name></name>
    <message id="ActionsFor">
        <source>Actions for: </source>
        <translation>Actions pour&#xa0;: </translation>
    </message>
    <message id="Activity">
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message id="Add_Note">
        <source>Add Note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message id="Add_Notification">
        <source>Send Notification</source>
        <translation>Envoyer une notification</translation>
    </message>
    <message id="Add_user">
        <source>Add User</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message id="Add_Users">
        <source>Add Additional Users</source>
        <translation>Ajouter d&apos;autres utilisateurs</translation>
    </message>
    <message id="AddContact">
        <source>Add Contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message id="Added_as_Favourite">
        <source>Added as Favorite</source>
        <translation>Ajouté aux favoris</translation>
    </message>
    <message id="AddedFavorite">
        <source>Added as Favorite</source>
        <translation>Ajouté aux favoris</translation>
    </message>
    <message id="AddExisting">
        <source>Add Existing</source>
        <translation>Ajouter un contact existant</translation>
    </message>
    <message id="AdditionalNotes">
        <source>Additional Notes</source>
        <translation>Notes complémentaires</translation>
    </message>
    <message id="AddNewProspect">
        <source>Add New Prospect</source>
        <translation>Ajouter un nouveau prospect</translation>
    </message>
    <message id="AddNewProspectQues">
        <source>You are going to add this prospect. Are you sure?</source>
        <translation>Vous allez ajouter ce prospect. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message id="AddNote">
        <source>Add Note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message id="AddReminder">
        <source>Add Reminder</source>
        <translation>Ajouter un rappel</translation>
    </message>
    <message id="Age">
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message id="Business_Type">
        <source>Business Type</source>
        <translation>Type d&apos;entreprise</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="CancelConnectionCloudSure">
        <source>This will cancel your connection to your cloud accounting system. Are you sure?</source>
        <translation>La connexion à votre système comptable en ligne sera supprimée. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message id="Clickaddnote">
        <source>Click to add a note to </source>
        <translation>Cliquez pour ajouter une note à </translation>
    </message>
    <message id="ClickAddNotification">
        <source>Click to send a notification</source>
        <translation>Cliquez pour envoyer une notification</translation>
    </message>
    <message id="Clickaddreminder">
        <source>Click to add personal reminder</source>
        <translation>Cliquez pour ajouter un rappel personnel</translation>
    </message>
    <message id="ClickHideZAVO">
        <source>Click to Hide this ZAVO entry</source>
        <translation>Cliquez pour masquer cette entrée ZAVO</translation>
    </message>
    <message id="ClickopenEmail">
        <source>Click to open Email app</source>
        <translation>Cliquez pour ouvrir l&apos;application de messagerie</translation>
    </message>
    <message id="ClicktoHome">
        <source>Click to return to Home page</source>
        <translation>Cliquez pour revenir à la page d&apos;accueil</translation>
    </message>
    <message id="Code">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="Completed">
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message id="ConnectionTerminated">
        <source>Your connection will be terminated but your data will remain</source>
        <translation>Votre connexion sera supprimée, mais vos données seront conservées</translation>
    </message>
    <message id="Contact">
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message id="ContactDelete">
        <source>You are going to remove this contact from customer. It still will be available in Contacts app.</source>
        <translation>Vous allez retirer ce contact du client. Il restera disponible dans l&apos;application Contacts.</translation>
    </message>
    <message id="ContactInvalid">
        <source>Contact form is invalid. Please check all fields and try again.</source>
        <translation>La fiche du contact n&apos;est pas valide. Vérifiez tous les champs et réessayez.</translation>
    </message>
    <message id="Contacts">
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message id="Continue ">
        <source>Continue </source>
        <translation>Continuer </translation>
    </message>
    <message id="Created">
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message id="CreatedBy">
        <source>Created By</source>
        <translation>Créé par</translation>
    </message>
    <message id="CreateNewContact">
        <source>Create New Contact</source>
        <translation>Créer un nouveau contact</translation>
    </message>
    <message id="Currency">
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message id="CusteTrendingMonth">
        <source>Customers Trending This Month</source>
        <translation>Clients en vogue ce mois-ci</translation>
    </message>
    <message id="Customer">
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message id="Customer_Filter">
        <source>Customer Filter</source>
        <translation>Filtre des clients</translation>
    </message>
    <message id="Customer_Name_Display">
        <source>Customer Name Display</source>
        <translation>Affichage du nom du client</translation>
    </message>
    <message id="Customer_Rank">
        <source>Customer Rankings</source>
        <translation>Classements des clients</translation>
    </message>
    <message id="Customers">
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message id="CustsTrendingWeek">
        <source>Customers Trending This Week</source>
        <translation>Clients en vogue cette semaine</translation>
    </message>
    <message id="Data_sourced">
        <source>Data is sourced from</source>
        <translation>Les données proviennent de</translation>
    </message>
    <message id="DataRemoved">
        <source>Your connection and data will be removed and you will be logged out</source>
        <translation>Votre connexion et vos données seront supprimées et vous serez déconnecté</translation>
    </message>
    <message id="DateCreated">
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
    <message id="DeleteAllDataQuestion">
        <source>Do you also want to delete all data in this ZAVO account?</source>
        <translation>Voulez-vous aussi supprimer toutes les données de ce compte ZAVO&#xa0;?</translation>
    </message>
    <message id="DeleteDataOption">
        <source>Delete Data Option</source>
        <translation>Option de suppression des données</translation>
    </message>
    <message id="DeleteprospectSure">
        <source>You are going to delete this prospect. Are you sure? </source>
        <translation>Vous allez supprimer ce prospect. Voulez-vous continuer&#xa0;? </translation>
    </message>
    <message id="Dependent_Children">
        <source>Dependent Children</source>
        <translation>Enfants à charge</translation>
    </message>
    <message id="DueDate">
        <source>Due Date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message id="Edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="EmailContact">
        <source>Email Contact</source>
        <translation>Envoyer un e-mail au contact</translation>
    </message>
    <message id="EmailError">
        <source>Email Error</source>
        <translation>Erreur de messagerie</translation>
    </message>
    <message id="EmailNotSupported">
        <source>Email is not supported on this device</source>
        <translation>La messagerie n&apos;est pas prise en charge sur cet appareil</translation>
    </message>
    <message id="Emails">
        <source>Emails</source>
        <translation>Adresses e-mail</translation>
    </message>
    <message id="EmailSentNewUser">
        <source>An Email has been sent to this email address with details of access to this Company ZAVO</source>
        <translation>Un e-mail contenant les informations d&apos;accès au compte ZAVO de cette entreprise a été envoyé à cette adresse</translation>
    </message>
    <message id="Employment_Status">
        <source>Employment Status</source>
        <translation>Situation professionnelle</translation>
    </message>
    <message id="EnterNote">
        <source>Enter Note here</source>
        <translation>Saisissez la note ici</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="ErrorContacts">
        <source>Error getting Contacts</source>
        <translation>Erreur lors de la récupération des contacts</translation>
    </message>
    <message id="ErrorOccurred">
        <source>An Error Occurred</source>
        <translation>Une erreur s&apos;est produite</translation>
    </message>
    <message id="Estimated_Income">
        <source>Estimated Income</source>
        <translation>Revenu estimé</translation>
    </message>
    <message id="Estimated_Turnover">
        <source>Estimated Turnover</source>
        <translation>Chiffre d&apos;affaires estimé</translation>
    </message>
    <message id="FamilName">
        <source>FamilyName</source>
        <translation>Nom de famille</translation>
    </message>
    <message id="Family_Status">
        <source>Family Status</source>
        <translation>Situation familiale</translation>
    </message>
    <message id="FirstName">
        <source>FirstName</source>
        <translation>Prénom</translation>
    </message>
    <message id="French">
        <source>French</source>
        <translation>Francais</translation>
    </message>
    <message id="Graph">
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message id="Grid_shows_Last">
        <source>Grid shows Last</source>
        <translation>Période du tableau</translation>
    </message>
    <message id="Group_One">
        <source>Group One</source>
        <translation>Groupe un</translation>
    </message>
    <message id="Group_Three">
        <source>Group Three</source>
        <translation>Groupe trois</translation>
    </message>
    <message id="Group_Two">
        <source>Group Two</source>
        <translation>Groupe deux</translation>
    </message>
    <message id="Grouped by:">
        <source>Grouped by:</source>
        <translation>Regroupé par&#xa0;:</translation>
    </message>
    <message id="HideItem">
        <source>Hide Item</source>
        <translation>Masquer l&apos;élément</translation>
    </message>
    <message id="HomePage">
        <source>Home Page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message id="Industry_Class">
        <source>Industry Class</source>
        <translation>Secteur d&apos;activité</translation>
    </message>
    <message id="Industry_SubClass">
        <source>Industry SubClass</source>
        <translation>Sous-secteur d&apos;activité</translation>
    </message>
    <message id="ItemClicked">
        <source>Item Clicked</source>
        <translation>Élément sélectionné</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="Last Year">
        <source>Last Year</source>
        <translation>Année dernière</translation>
    </message>
    <message id="Location">
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message id="Logout">
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="MiddleName">
        <source>MiddleName</source>
        <translation>Deuxième prénom</translation>
    </message>
    <message id="Modify Note">
        <source>Modify Note</source>
        <translation>Modifier la note</translation>
    </message>
    <message id="ModifyNote">
        <source>Modify Note</source>
        <translation>Modifier la note</translation>
    </message>
    <message id="Money_Value">
        <source>Money Value</source>
        <translation>Valeur monétaire</translation>
    </message>
    <message id="Months">
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message id="Name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="NavigatetoCustomer">
        <source>Navigate to Related Customer</source>
        <translation>Accéder au client associé</translation>
    </message>
    <message id="NavigatetoProduct">
        <source>Navigate to Related Product</source>
        <translation>Accéder au produit associé</translation>
    </message>
    <message id="No">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="No number specified">
        <source>No number specified</source>
        <translation>Aucun numéro indiqué</translation>
    </message>
    <message id="NoActivity">
        <source>No Activity to Show</source>
        <translation>Aucune activité à afficher</translation>
    </message>
    <message id="NoDecimals">
        <source>No Decimals</source>
        <translation>Sans décimales</translation>
    </message>
    <message id="NoGrouping">
        <source>No Grouping</source>
        <translation>Aucun regroupement</translation>
    </message>
    <message id="Normal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="Notes">
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message id="Notifications">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="NotSupported">
        <source>Not Supported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message id="Number_of_Staff">
        <source>Number of Staff</source>
        <translation>Effectif</translation>
    </message>
    <message id="NumberError">
        <source>Number Error</source>
        <translation>Erreur de numéro</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>D&apos;accord</translation>
    </message>
    <message id="Open ">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="Opportunities">
        <source>Opportunities</source>
        <translation>Opportunités</translation>
    </message>
    <message id="Phone">
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message id="PhoneCall">
        <source>Phone Call</source>
        <translation>Appel téléphonique</translation>
    </message>
    <message id="PhoneNotSupported">
        <source>Telephone is not supported on this device</source>
        <translation>Les appels ne sont pas pris en charge sur cet appareil</translation>
    </message>
    <message id="Phones">
        <source>Phones</source>
        <translation>Téléphones</translation>
    </message>
    <message id="Product">
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message id="Products">
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message id="ProductTrendingMonth">
        <source>Products Trending This Month</source>
        <translation>Produits en vogue ce mois-ci</translation>
    </message>
    <message id="ProductTrendingWeek">
        <source>Products Trending This Week</source>
        <translation>Produits en vogue cette semaine</translation>
    </message>
    <message id="Profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="ProspectName">
        <source>Prospect name</source>
        <translation>Nom du prospect</translation>
    </message>
    <message id="Reminders">
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message id="Remove">
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="ResetQuestion">
        <source>Reset Options. Are you sure?</source>
        <translation>Les options seront réinitialisées. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message id="Residential_Location">
        <source>Residential Location</source>
        <translation>Lieu de résidence</translation>
    </message>
    <message id="SAP">
        <source>SAP</source>
        <translation>SAP</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="SaveNewProspect">
        <source>Save new Prospect</source>
        <translation>Enregistrer le nouveau prospect</translation>
    </message>
    <message id="SendEmail">
        <source>Send Email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message id="SendEmailQuestion">
        <source>Do you want to send an email to</source>
        <translation>Voulez-vous envoyer un e-mail à</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="Sex">
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message id="Showing">
        <source>Showing</source>
        <translation>Affichage</translation>
    </message>
    <message id="Started">
        <source>Started</source>
        <translation>Commencé</translation>
    </message>
    <message id="Strengths">
        <source>Strengths</source>
        <translation>Forces</translation>
    </message>
    <message id="Success">
        <source>Success!</source>
        <translation>Opération réussie&#xa0;!</translation>
    </message>
    <message id="This Year">
        <source>This Year</source>
        <translation>Cette année</translation>
    </message>
    <message id="Threats">
        <source>Threats</source>
        <translation>Menaces</translation>
    </message>
    <message id="Title">
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message id="Top_20_Products">
        <source>Top Products</source>
        <translation>Meilleurs produits</translation>
    </message>
    <message id="Top_Customers">
        <source>Top Customers</source>
        <translation>Meilleurs clients</translation>
    </message>
    <message id="Top_Opportunities">
        <source>Top Opportunities</source>
        <translation>Meilleures opportunités</translation>
    </message>
    <message id="TopCustOpportunities">
        <source>Top Customer Opportunities</source>
        <translation>Meilleures opportunités clients</translation>
    </message>
    <message id="TopCustsMonth">
        <source>Top Customers This Month</source>
        <translation>Meilleurs clients ce mois-ci</translation>
    </message>
    <message id="TopCustsWeek">
        <source>Top Customers This Week</source>
        <translation>Meilleurs clients cette semaine</translation>
    </message>
    <message id="TopCustsYear">
        <source>Top Customers This Year</source>
        <translation>Meilleurs clients cette année</translation>
    </message>
    <message id="TopProductOpportunities">
        <source>Top Product Opportunities</source>
        <translation>Meilleures opportunités produits</translation>
    </message>
    <message id="TopProductsMonth">
        <source>Top Products This Month</source>
        <translation>Meilleurs produits ce mois-ci</translation>
    </message>
    <message id="TopProductsWeek">
        <source>Top Products This Week</source>
        <translation>Meilleurs produits cette semaine</translation>
    </message>
    <message id="TopProductsYear">
        <source>Top Products This Year</source>
        <translation>Meilleurs produits cette année</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="View">
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message id="WantSendEmail">
        <source>Do you want to send an email to</source>
        <translation>Voulez-vous envoyer un e-mail à</translation>
    </message>
    <message id="WantToCall">
        <source>Do you want to call</source>
        <translation>Voulez-vous appeler le</translation>
    </message>
    <message id="Warning">
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message id="Warning ">
        <source>Warning </source>
        <translation>Avertissement </translation>
    </message>
    <message id="Weaknesses">
        <source>Weaknesses</source>
        <translation>Faiblesses</translation>
    </message>
    <message id="Yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="AddEmail">
        <source>Add email</source>
        <translation>Ajouter un e-mail</translation>
    </message>
    <message id="AddPhone">
        <source>Add phone</source>
        <translation>Ajouter un téléphone</translation>
    </message>
    <message id="AddToFavourites">
        <source>Add to favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message id="AnotherUserSignedIn">
        <source>Another user has signed in.</source>
        <translation>Un autre utilisateur s'est connecté.</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="BookChangedElsewhere">
        <source>The address book was changed by another program. Please try again.</source>
        <translation>Le carnet d'adresses a été modifié par un autre programme. Veuillez réessayer.</translation>
    </message>
    <message id="BookUnreadable">
        <source>The address book %1 cannot be read.</source>
        <translation>Le carnet d'adresses %1 ne peut pas être lu.</translation>
    </message>
    <message id="Captions">
        <source>Captions</source>
        <translation>En-têtes de colonne</translation>
    </message>
    <message id="ChangesLost">
        <source>If you continue, your changes are lost.</source>
        <translation>Si vous continuez, vos modifications seront perdues.</translation>
    </message>
    <message id="DraftKept">
        <source>The notification that you had not sent was saved as a draft</source>
        <translation>La notification que vous n'aviez pas envoyée a été enregistrée comme brouillon</translation>
    </message>
    <message id="Choices">
        <source>Choices</source>
        <translation>Choix</translation>
    </message>
    <message id="Choose">
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message id="CloseUnsentQues">
        <source>A notification has not been sent. Close anyway?</source>
        <translation>Une notification n'a pas été envoyée. Fermer quand même ?</translation>
    </message>
    <message id="ColumnNotMonth">
        <source>The reply's column "%1" does not name a month.</source>
        <translation>La colonne « %1 » de la réponse ne désigne pas un mois.</translation>
    </message>
    <message id="ContactGone">
        <source>The contact is no longer in the address book.</source>
        <translation>Le contact n'est plus dans le carnet d'adresses.</translation>
    </message>
    <message id="ContactNotCreated">
        <source>The address book could not create the contact.</source>
        <translation>Le carnet d'adresses n'a pas pu créer le contact.</translation>
    </message>
    <message id="DeleteProspect">
        <source>Delete prospect</source>
        <translation>Supprimer le prospect</translation>
    </message>
    <message id="EarlierLetters">
        <source>Earlier letters</source>
        <translation>Lettres précédentes</translation>
    </message>
    <message id="FirstLetters">
        <source>First letters</source>
        <translation>Initiales</translation>
    </message>
    <message id="Introduction">
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message id="JsonEmpty">
        <source>It is empty.</source>
        <translation>Elle est vide.</translation>
    </message>
    <message id="JsonMisspelt">
        <source>A value is misspelt.</source>
        <translation>Une valeur est mal orthographiée.</translation>
    </message>
    <message id="JsonTrailing">
        <source>Something follows its end.</source>
        <translation>Quelque chose suit sa fin.</translation>
    </message>
    <message id="KindOfCustomer">
        <source>Kind of customer</source>
        <translation>Type de client</translation>
    </message>
    <message id="LaterLetters">
        <source>Later letters</source>
        <translation>Lettres suivantes</translation>
    </message>
    <message id="Loading">
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message id="Menu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="Navigation">
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message id="NextMonth">
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message id="NoAddressBook">
        <source>There is no address book on this device.</source>
        <translation>Cet appareil n'a pas de carnet d'adresses.</translation>
    </message>
    <message id="NoBrowser">
        <source>No browser could open %1</source>
        <translation>Aucun navigateur n'a pu ouvrir %1</translation>
    </message>
    <message id="NoTls">
        <source>No secure connection to %1 could be made. The server did not speak TLS.</source>
        <translation>Impossible d'établir une connexion sécurisée avec %1. Le serveur n'utilise pas TLS.</translation>
    </message>
    <message id="NotAmongUsers">
        <source>The service does not list you among the company's users.</source>
        <translation>Le service ne vous compte pas parmi les utilisateurs de l'entreprise.</translation>
    </message>
    <message id="NotSaved">
        <source>%1 could not be saved: %2</source>
        <translation>%1 n'a pas pu être enregistré : %2</translation>
    </message>
    <message id="PreviousMonth">
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message id="RankedLists">
        <source>Ranked lists</source>
        <translation>Classements</translation>
    </message>
    <message id="ReminderNotCreated">
        <source>The reminder could not be created.</source>
        <translation>Le rappel n'a pas pu être créé.</translation>
    </message>
    <message id="RemovesRecipient">
        <source>Removes a recipient</source>
        <translation>Retire un destinataire</translation>
    </message>
    <message id="ReplyCharset">
        <source>The reply cannot be read in the character set that it names.</source>
        <translation>La réponse ne peut pas être lue dans le jeu de caractères qu'elle indique.</translation>
    </message>
    <message id="ReplyLacksColumn">
        <source>The reply's table has no column "%1".</source>
        <translation>Le tableau de la réponse n'a pas de colonne « %1 ».</translation>
    </message>
    <message id="ReplyLacksTable">
        <source>The reply has no table named "Table".</source>
        <translation>La réponse n'a pas de tableau nommé « Table ».</translation>
    </message>
    <message id="ReplyNotJson">
        <source>The reply is not valid JSON: %1</source>
        <translation>La réponse n'est pas du JSON valide : %1</translation>
    </message>
    <message id="ReplyTooDeep">
        <source>The reply is nested too deeply.</source>
        <translation>La réponse est imbriquée trop profondément.</translation>
    </message>
    <message id="ReplyTooFewColumns">
        <source>The reply's table has too few columns.</source>
        <translation>Le tableau de la réponse a trop peu de colonnes.</translation>
    </message>
    <message id="ReplyTooFewRows">
        <source>The reply's table has too few rows.</source>
        <translation>Le tableau de la réponse a trop peu de lignes.</translation>
    </message>
    <message id="ReplyTooFewTables">
        <source>The reply has too few tables.</source>
        <translation>La réponse a trop peu de tableaux.</translation>
    </message>
    <message id="ReplyTooLong">
        <source>The reply is longer than %1 bytes.</source>
        <translation>La réponse dépasse %1 octets.</translation>
    </message>
    <message id="RequestCancelled">
        <source>The request was cancelled.</source>
        <translation>La requête a été annulée.</translation>
    </message>
    <message id="RequestFailed">
        <source>The request to %1 failed (%2).</source>
        <translation>La requête vers %1 a échoué (%2).</translation>
    </message>
    <message id="RequestNotAccepted">
        <source>The service did not accept the request.</source>
        <translation>Le service n'a pas accepté la demande.</translation>
    </message>
    <message id="Scroll">
        <source>Scroll</source>
        <translation>Défiler</translation>
    </message>
    <message id="ScrollSideways">
        <source>Scroll sideways</source>
        <translation>Défiler horizontalement</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="SearchText">
        <source>Search text</source>
        <translation>Texte recherché</translation>
    </message>
    <message id="ServerClosedReply">
        <source>The server %1 closed the connection before its reply was complete.</source>
        <translation>Le serveur %1 a fermé la connexion avant la fin de sa réponse.</translation>
    </message>
    <message id="ServerClosedUnanswered">
        <source>The server %1 closed the connection before it answered.</source>
        <translation>Le serveur %1 a fermé la connexion avant de répondre.</translation>
    </message>
    <message id="ServerNoAnswer">
        <source>The server %1 did not answer in time.</source>
        <translation>Le serveur %1 n'a pas répondu à temps.</translation>
    </message>
    <message id="ServerNotFound">
        <source>The server %1 was not found.</source>
        <translation>Le serveur %1 est introuvable.</translation>
    </message>
    <message id="ServerRefused">
        <source>The server %1 refused the connection.</source>
        <translation>Le serveur %1 a refusé la connexion.</translation>
    </message>
    <message id="ShowHiddenItems">
        <source>Show hidden items</source>
        <translation>Afficher les éléments masqués</translation>
    </message>
    <message id="Slide">
        <source>Slide</source>
        <translation>Diapositive</translation>
    </message>
    <message id="Tabs">
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
    <message id="TryAgain">
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="Unread">
        <source>Unread</source>
        <translation>Non lu</translation>
    </message>
    <message id="UntrustedCertificate">
        <source>No secure connection to %1 could be made. Its certificate may not be trusted.</source>
        <translation>Impossible d'établir une connexion sécurisée avec %1. Son certificat n'est peut-être pas approuvé.</translation>
    </message>
    <message id="UserChanged">
        <source>The user has changed.</source>
        <translation>L'utilisateur a changé.</translation>
    </message>
    <message id="ValueNotCharacter">
        <source>A value in the reply's column "%1" is not one character.</source>
        <translation>Une valeur de la colonne « %1 » de la réponse n'est pas un caractère unique.</translation>
    </message>
    <message id="ValueNotDate">
        <source>A value in the reply's column "%1" is not a date.</source>
        <translation>Une valeur de la colonne « %1 » de la réponse n'est pas une date.</translation>
    </message>
    <message id="ValueNotDecimal">
        <source>A value in the reply's column "%1" is not a decimal number.</source>
        <translation>Une valeur de la colonne « %1 » de la réponse n'est pas un nombre décimal.</translation>
    </message>
    <message id="ValueNotInt32">
        <source>A value in the reply's column "%1" is not a 32-bit number.</source>
        <translation>Une valeur de la colonne « %1 » de la réponse n'est pas un nombre de 32 bits.</translation>
    </message>
    <message id="ValueNotText">
        <source>A value in the reply's column "%1" is not a text.</source>
        <translation>Une valeur de la colonne « %1 » de la réponse n'est pas un texte.</translation>
    </message>
    <message id="ValueNotWhole">
        <source>A value in the reply's column "%1" is not a whole number.</source>
        <translation>Une valeur de la colonne « %1 » de la réponse n'est pas un nombre entier.</translation>
    </message>
    <message id="OptionsNotLoaded">
        <source>The display options have not been loaded.</source>
        <translation>Les options d’affichage n’ont pas été chargées.</translation>
    </message>
    <message id="NoteIdNotNumber">
        <source>The note's id is not a number.</source>
        <translation>L’identifiant de la note n’est pas un nombre.</translation>
    </message>
    <message id="SignedInAgain">
        <source>Another sign-in has taken place since the request was sent.</source>
        <translation>Une autre connexion a eu lieu depuis l’envoi de la demande.</translation>
    </message>
    <message id="NoUserSignedIn">
        <source>No user is signed in.</source>
        <translation>Aucun utilisateur n’est connecté.</translation>
    </message>
    <message id="RegistrationIdMalformed">
        <source>The server's registration id is malformed.</source>
        <translation>L’identifiant d’inscription du serveur est mal formé.</translation>
    </message>
</context>
</TS>
