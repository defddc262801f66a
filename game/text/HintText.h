#pragma once
// The objectives the question-mark panel states, one sentence each, in English, Turkish,
// Russian, Spanish, German, French and Chinese. The codes in the back-door, Block B and
// locker messages are those of their locks.
#include <array>

#include "game/text/Msg.h"

namespace nl::HintText {

// sit on chair
inline constexpr Msg kSitOnChair{{
    "Sit on the chair",
    "Sandalyeye otur",
    "Сидеть на стуле",
    "Sientate en la silla",
    "Auf dem Stuhl sitzen",
    "S'asseoir sur la chaise",
    "坐在椅子上"
}};

// answer phone
inline constexpr Msg kAnswerPhone{{
    "Answer the phone.",
    "Telefona cevap ver.",
    "Ответь на звонок.",
    "Contestar el teléfono.",
    "Gehen Sie ans Telefon.",
    "Repond au telephone.",
    "接电话。"
}};

// leave home
inline constexpr Msg kLeaveHome{{
    "Leave home and go to school",
    "Evden çıkıp okula git",
    "Выйти из дома и пойти в школу",
    "Salir de casa y ir a la escuela",
    "Verlasse das Haus und geh zur Schule",
    "Quitter la maison et aller à l'école",
    "离开家去学校"
}};

// teapot to table
inline constexpr Msg kTeapotToTable{{
    "Take the teapot from the kitchen and put it on the table in the living room",
    "Mutfaktaki çaydanlığı al ve salondaki masaya koy",
    "Возьмите чайник с кухни и поставьте его на стол в гостиной.",
    "Coge la tetera de la cocina y ponla sobre la mesa del salón.",
    "Nehmen Sie die Teekanne aus der Küche und stellen Sie sie auf den Tisch im Wohnzimmer",
    "Prenez la théière de la cuisine et posez-la sur la table du salon",
    "从厨房拿出茶壶放在客厅的桌子上"
}};

// back door
inline constexpr Msg kBackDoor{{
    "Enter the school through the door at the back of the school.",
    "Okulun arka tarafındaki kapı ile okulun içine gir",
    "Войдите в школу через дверь в задней части школы.",
    "Ingrese a la escuela por la puerta en la parte trasera de la escuela.",
    "Betreten Sie die Schule durch die Tür auf der Rückseite der Schule.",
    "Entrez dans l'école par la porte située à l'arrière de l'école.",
    "从学校后面的门进入学校。"
}};

// back door code
inline constexpr Msg kBackDoorCode{{
    "The password for the door; '486'",
    "Kapının şifresi; '486'",
    "Пароль от двери; '486'",
    "La contraseña de la puerta; '486'",
    "Das Passwort für die Tür; '486'",
    "Le mot de passe de la porte ; '486'",
    "门密码； ‘486’"
}};

// janitor key
inline constexpr Msg kJanitorKey{{
    "The key to the janitor's room is inside the first stall of the toilet, get the key and unlock the janitor's room.",
    "Hademe odasının anahtarı tuvaletin ilk kabininin içinde anahtarı al hademe oadasının kilidini aç",
    "Ключ от комнаты уборщика находится в первой кабинке туалета. Возьмите ключ и откройте комнату уборщика.",
    "La llave de la habitación del conserje está dentro del primer cubículo del baño, coge la llave y abre la habitación del conserje.",
    "Der Schlüssel zum Hausmeisterzimmer befindet sich in der ersten Toilettenkabine. Nehmen Sie den Schlüssel und schließen Sie das Hausmeisterzimmer auf.",
    "La clé de la chambre du concierge se trouve dans la première cabine des toilettes, récupérez la clé et déverrouillez la chambre du concierge.",
    "门卫房间的钥匙在厕所的第一个隔间内，拿到钥匙并打开门卫的房间。"
}};

// geography key and tape
inline constexpr Msg kGeographyKeyAndTape{{
    "The key to the geography class and a tape are in the janitor's room, take the key and the tape and watch the tape on the television in the geography classroom.",
    "Coğrafya sınıfının anahtarı ve bir kaset hademe odasının içinde, anahtarı ve kaseti al coğrafya sınıfında ki televizyondan kasedi izle",
    "Ключ от урока географии и кассета находятся в комнате дворника, возьмите ключ и кассету и посмотрите кассету по телевизору в классе географии.",
    "La llave de la clase de geografía y una cinta están en la habitación del conserje, toma la llave y la cinta y mira la cinta en la televisión en el aula de geografía.",
    "Der Schlüssel zum Geographieunterricht und eine Kassette befinden sich im Zimmer des Hausmeisters. Nehmen Sie den Schlüssel und die Kassette und schauen Sie sich die Kassette auf dem Fernseher im Geographieklassenzimmer an.",
    "La clé du cours de géographie et une cassette se trouvent dans la chambre du concierge, prenez la clé et la cassette et regardez la cassette à la télévision dans la classe de géographie.",
    "地理课的钥匙和磁带在门房里，拿上钥匙和磁带，到地理教室看电视上的磁带。"
}};

// tape again
inline constexpr Msg kTapeAgain{{
    "If you did not get the tape from the janitor's room, take the tape from the janitor's room and watch the tape on the television in the geography classroom.",
    "Kasedi hademe odasından almadıysanız kasedi hademe odasından alın ve coğrafya sınıfında ki televizyondan kasedi izleyin",
    "Если вы не получили кассету из комнаты уборщика, возьмите кассету из комнаты уборщика и посмотрите ее по телевизору в классе географии.",
    "Si no obtuvo la cinta de la habitación del conserje, tómela de la habitación del conserje y mírela en el televisor del aula de geografía.",
    "Wenn Sie das Band aus dem Zimmer des Hausmeisters nicht mitgenommen haben, nehmen Sie das Band aus dem Zimmer des Hausmeisters und schauen Sie sich das Band auf dem Fernseher im Geographie-Klassenzimmer an.",
    "Si vous n'avez pas reçu la cassette de la chambre du concierge, prenez la cassette de la chambre du concierge et regardez-la à la télévision dans la classe de géographie.",
    "如果你没有从门卫的房间拿到录像带，就从门卫的房间拿走录像带，然后在地理教室的电视上观看录像带。"
}};

// front door
inline constexpr Msg kFrontDoor{{
    "Enter through the school's front door",
    "Okulun ön kapısından içeri gir",
    "Войдите через парадную дверь школы",
    "Entra por la puerta principal de la escuela.",
    "Treten Sie durch die Vordertür der Schule ein",
    "Entrez par la porte d'entrée de l'école",
    "从学校前门进入"
}};

// Carl's password
inline constexpr Msg kCarlsPassword{{
    "Use the password Carl gave you to enter the password for the Block B door.",
    "Carl'ın verdiği şifreyi B Blok kapısının şifresini girmek için kullan",
    "Используйте пароль, который дал вам Carl, чтобы ввести пароль от двери блока B.",
    "Utilice la contraseña que Carl le dio para ingresar la contraseña de la puerta del Bloque B.",
    "Verwenden Sie das Passwort, das Carl Ihnen gegeben hat, um das Passwort für die Tür von Block B einzugeben.",
    "Utilisez le mot de passe que Carl vous a donné pour saisir le mot de passe de la porte du bloc B.",
    "使用 Carl 给你的密码输入 B 区门的密码。"
}};

// basement key
inline constexpr Msg kBasementKey{{
    "Get the key to the basement from the janitor's office",
    "Hademe odasından bodrum'un anahtarını al",
    "Получите ключ от подвала в конторе дворника.",
    "Consigue la llave del sótano en la oficina del conserje.",
    "Holen Sie sich den Schlüssel zum Keller im Büro des Hausmeisters",
    "Obtenez la clé du sous-sol auprès du bureau du concierge",
    "从看门人办公室拿到地下室的钥匙"
}};

// follow Carl
inline constexpr Msg kFollowCarl{{
    "Follow Carl",
    "Carl'ı takip et",
    "Следуй за Карлом",
    "Seguir a carl",
    "Folgen Sie Carl",
    "Suivre Carl",
    "关注卡尔"
}};

// Block B code
inline constexpr Msg kBlockBCode{{
    "You need to enter the door password for Block B. Password: 357... After entering the password, enter Block B",
    "B Blok için kapı şifresini girmen gerekiyor. Şifre: 357... Şifreyi girdikten sonra B Bloğuna girin",
    "Вам необходимо ввести пароль от двери блока Б. Пароль: 357 . После ввода пароля введите Блок Б.",
    "Debe ingresar la contraseña de la puerta del Bloque B. Contraseña: 357... Después de ingresar la contraseña, ingrese al Bloque B",
    "Sie müssen das Türpasswort für Block B eingeben. Passwort: 357... Geben Sie nach Eingabe des Passworts Block B ein",
    "Vous devez saisir le mot de passe de la porte du bloc B. Mot de passe : 357... Après avoir saisi le mot de passe, entrez dans le bloc B",
    "您需要输入B座的门密码。密码：357...输入密码后，进入B区"
}};

// corpse key
inline constexpr Msg kCorpseKey{{
    "There will be a corpse inside the toilet stall in Block B, there will be a basement key on that corpse, take that key.",
    "B Bloğundaki tuvalet kabininin içinde bir ceset olacak, o cesedin üstünde bodrum anahtarı olacak, o anahtarı alın.",
    "Внутри туалетной кабинки в Блоке Б будет труп, на этом трупе будет ключ от подвала, возьмите этот ключ.",
    "Habrá un cadáver dentro del baño en el Bloque B, habrá una llave del sótano sobre ese cadáver, toma esa llave.",
    "In der Toilettenkabine in Block B wird eine Leiche liegen. An dieser Leiche befindet sich ein Kellerschlüssel. Nehmen Sie diesen Schlüssel.",
    "Il y aura un cadavre à l’intérieur des toilettes du bloc B, il y aura une clé du sous-sol sur ce cadavre, prenez cette clé.",
    "B区厕所隔间内会有一具尸体，尸体上有一把地下室钥匙，拿走那把钥匙。"
}};

// basement door
inline constexpr Msg kBasementDoor{{
    "There is a door outside the school that leads to the basement. Use the key in your hand to open the basement door and enter the basement.",
    "Okulun dış kısmında bir bodrum kapısı var. Elindeki anahtarı kullanarak bodrum kapısını kilidini aç ve bodruma gir.",
    "За пределами школы есть дверь, ведущая в подвал. Используйте ключ в своей руке, чтобы открыть дверь подвала и войти в подвал.",
    "Hay una puerta fuera de la escuela que conduce al sótano. Usa la llave que tienes en la mano para abrir la puerta del sótano y entrar al sótano.",
    "An der Außenseite der Schule befindet sich eine Kellertür. Benutzen Sie den Schlüssel in Ihrer Hand, um die Kellertür aufzuschließen und den Keller zu betreten.",
    "Il y a une porte du sous-sol à l’extérieur de l’école. Utilisez la clé dans votre main pour déverrouiller la porte du sous-sol et entrez dans le sous-sol.",
    "学校外面有一扇地下室门。使用手中的钥匙打开地下室的门，进入地下室。"
}};

// second compartment
inline constexpr Msg kSecondCompartment{{
    "You need to get to the 2nd compartment of the basement. In order to go to the 2nd part of the basement, you must enter the door numbers into the computer. There is a ventilation compartment in one of the doors, from there you can go to the 2nd part of the basement.",
    "Bodrum'un 2. bölmesine geçmen gerekiyor. Bodrumun 2. bölmesine gidebilmek için kapı numaralarını bilgisayara girmelisin, kapılardan birinde havalandırma bölmesi var, oradan bodrumun 2. kısmına geçebilirsin.",
    "Вам нужно добраться до 2-го отсека подвала. Для того, чтобы пройти во 2-ю часть подвала, необходимо ввести в компьютер номера дверей. В одной из дверей есть вентиляционный отсек, оттуда можно пройти во 2-ю часть подвала.",
    "Debes llegar al segundo compartimento del sótano. Para ir a la segunda parte del sótano, debe ingresar los números de las puertas en la computadora. Hay un compartimento de ventilación en una de las puertas, desde allí puede ir a la segunda parte del sótano.",
    "Sie müssen zum 2. Abteil des Kellers gelangen. Um in den 2. Teil des Kellers zu gelangen, müssen Sie die Türnummern in den Computer eingeben. In einer der Türen befindet sich ein Lüftungsfach, von dort aus können Sie in den 2. Teil des Kellers gelangen.",
    "Vous devez accéder au 2ème compartiment du sous-sol. Pour accéder à la 2ème partie du sous-sol, vous devez saisir les numéros de porte dans l'ordinateur. Il y a un compartiment de ventilation dans l'une des portes, de là vous pouvez accéder à la 2ème partie du sous-sol.",
    "你需要到达地下室的第二个隔间。为了进入地下室的第二部分，您必须将门号输入计算机，其中一扇门上有一个通风隔间，从那里您可以前往地下室的第二部分。"
}};

// go to basement
inline constexpr Msg kGoToBasement{{
    "Go to the basement outside the school.",
    "Okulun dış kısmındaki bodruma git.",
    "Идите в подвал возле школы.",
    "Ve al sótano fuera de la escuela.",
    "Gehen Sie in den Keller vor der Schule.",
    "Allez au sous-sol à l’extérieur de l’école.",
    "去学校外面的地下室。"
}};

// the vent's shaft
inline constexpr Msg kVentShaft{{
    "Crawl on through the ventilation shaft: it leads to the 2nd part of the basement.",
    "Havalandırma boşluğunda sürünerek ilerle: bodrumun 2. kısmına çıkıyor.",
    "Ползите дальше по вентиляционной шахте: она ведёт во 2-ю часть подвала.",
    "Sigue arrastrándote por el conducto de ventilación: lleva a la segunda parte del sótano.",
    "Kriechen Sie weiter durch den Lüftungsschacht: Er führt in den 2. Teil des Kellers.",
    "Continuez à ramper dans le conduit de ventilation : il mène à la 2ème partie du sous-sol.",
    "继续沿着通风管道爬行：它通向地下室的第二部分。"
}};

// locker room key
inline constexpr Msg kLockerRoomKey{{
    "On the drawer of the room where you woke up unconscious, there is the key to the men's locker room in Block B inside the school. Take the men's locker room key from the drawer",
    "Bayılmış bir şekilde  uyandığın odanın çekmesinde, Okulun içinde ki B Bloğunda ki Erkek soyunma oadasının anahtarı var. Erkek soyunma odasının anahtarını çekmeceden al",
    "В ящике комнаты, где вы проснулись без сознания, лежит ключ от мужской раздевалки в блоке Б внутри школы. Возьмите из ящика мужского раздевалки ключ.",
    "En el cajón de la habitación donde despertaste inconsciente, está la llave del vestuario de hombres en el Bloque B dentro de la escuela. Saca la llave del vestuario de hombres del cajón.",
    "In der Schublade des Raums, in dem Sie bewusstlos aufgewacht sind, befindet sich der Schlüssel zum Umkleideraum für Männer in Block B der Schule. Nehmen Sie den Herren-Umkleideraumschlüssel aus der Schublade",
    "Sur le tiroir de la pièce où vous vous êtes réveillé inconscient, se trouve la clé du vestiaire pour hommes du bloc B à l'intérieur de l'école. Sortez la clé du vestiaire des hommes du tiroir",
    "在你昏迷醒来的房间抽屉里，有学校B座男更衣室的钥匙。从抽屉里拿出男更衣室钥匙"
}};

// vent corridor
inline constexpr Msg kVentCorridor{{
    "Go out of the room (Gasoline Fuel Room) and find a way into the vent at the end of the corridor",
    "Odadan (Benzin Yakıt Odası) dışarı çık ve koridorun sonundaki havalandırma deliğine girmenin bir yolunu bul",
    "Выйдите из комнаты (Комната с бензиновым топливом) и найдите путь к вентиляционному отверстию в конце коридора.",
    "Sal de la habitación (sala de combustible de gasolina) y encuentra el camino hacia el respiradero al final del pasillo.",
    "Verlassen Sie den Raum (Gasoline Fuel Room) und finden Sie einen Weg in die Lüftungsöffnung am Ende des Korridors",
    "Sortez de la pièce (salle de carburant à essence) et trouvez un chemin vers la bouche d'aération au bout du couloir.",
    "走出房间（汽油燃料室），找到一条进入走廊尽头通风口的路"
}};

// empty gas can
inline constexpr Msg kEmptyGasCan{{
    "When you go out of the room where you woke up unconscious, there is a corridor, go in through the ventilation hole at the end of the corridor, you will come out to a room at the end of the ventilation. Go out of that room and continue to the right, you will see an empty gas can, pick up the empty gas can.",
    "Baygın uyandığın odanın dışındaki koridorun sonundaki havalandırmadan içeri gir, havalandırmanın soununda bir odaya çıkacaksın o odadan dışarı çık ve sağdan devam et, boş bir benzin bidonu göreceksin, o boş benzin bidonunu al",
    "Когда вы выйдете из комнаты, где вы проснулись без сознания, там будет коридор, зайдите через вентиляционное отверстие в конце коридора, вы выйдете в комнату в конце вентиляции. Выйдите из этой комнаты и продолжайте идти направо, вы увидите пустую канистру из-под бензина, возьмите пустую канистру из-под бензина.",
    "Cuando sales de la habitación donde te despertaste inconsciente, hay un pasillo, entra por el orificio de ventilación al final del pasillo, saldrás a una habitación al final de la ventilación. Sal de esa habitación y continúa hacia la derecha, verás una lata de gasolina vacía, recoge la lata de gasolina vacía.",
    "Wenn Sie den Raum verlassen, in dem Sie bewusstlos aufgewacht sind, gibt es einen Korridor. Gehen Sie durch die Belüftungsöffnung am Ende des Korridors hinein und gelangen Sie in einen Raum am Ende der Belüftung. Verlassen Sie diesen Raum und gehen Sie weiter nach rechts. Sie werden einen leeren Benzinkanister sehen. Nehmen Sie den leeren Benzinkanister.",
    "Lorsque vous sortez de la pièce où vous vous êtes réveillé inconscient, il y a un couloir, entrez par le trou de ventilation au bout du couloir, vous sortirez dans une pièce au bout de la ventilation. Sortez de cette pièce et continuez vers la droite, vous verrez un bidon d'essence vide, ramassez le bidon d'essence vide.",
    "当你走出昏迷醒来的房间时，有一条走廊，从走廊尽头的通风孔进去，就会出来到通风尽头的一个房间。走出那个房间，继续向右走，你会看到一个空的煤气罐，拿起空的煤气罐。"
}};

// fill gas can
inline constexpr Msg kFillGasCan{{
    "To start the generator in the generator room, you need to fill the empty gas canister in your hand. Go back to the room where you woke up unconscious (Gas Room) to fill the gas canister. There are barrels of gasoline there.",
    "Jeneratör odasındaki jeneratörü çalıştırmak için Elindeki boş benzin bidonunu doldurman lazım. Benzin bidonunu doldurmak için baygın uyandığın odaya (Benzin Odası) geri dön. Orada benzin varilleri var.",
    "Чтобы запустить генератор в генераторной, вам нужно заполнить пустую канистру с бензином в руке. Вернитесь в комнату, где вы проснулись без сознания (Газовая комната), чтобы наполнить канистру с газом. Там стоят бочки с бензином.",
    "Para encender el generador en la sala del generador, debe llenar el bote de gas vacío que tiene en la mano. Vuelve a la habitación donde te despertaste inconsciente (Gas Room) para llenar el bote de gas. Allí hay barriles de gasolina.",
    "Um den Generator im Generatorraum zu starten, müssen Sie die leere Gasflasche in Ihrer Hand füllen. Gehen Sie zurück in den Raum, in dem Sie bewusstlos aufgewacht sind (Gasraum), um die Gasflasche zu füllen. Dort stehen Fässer mit Benzin.",
    "Pour démarrer le générateur dans la salle des générateurs, vous devez remplir le bidon de gaz vide que vous avez à la main. Retournez dans la pièce où vous vous êtes réveillé inconscient (Gas Room) pour remplir la bonbonne de gaz. Il y a des barils d'essence là-bas.",
    "要启动发电机房的发电机，需要将手中的空煤气罐充满。回到你昏迷醒来的房间（毒气室）去填充毒气罐。那里有汽油桶。"
}};

// take gas can
inline constexpr Msg kTakeGasCan{{
    "You filled the gas can from the room where you woke up unconscious (gas room). Take that gas can",
    "Baygın uyandığın(Benzin odası) odadan benzin bidonunu doldurdun. O benzin bidonunu al",
    "Вы наполнили канистру с бензином из комнаты, где вы проснулись без сознания (газовая комната). Возьми эту канистру с бензином",
    "Llenaste la lata de gas de la habitación donde te despertaste inconsciente (sala de gas). Toma esa lata de gasolina",
    "Sie haben die Gasdose in dem Raum gefüllt, in dem Sie bewusstlos aufgewacht sind (Gasraum). Nimm den Benzinkanister",
    "Vous avez rempli le bidon d'essence depuis la pièce où vous vous êtes réveillé inconscient (chambre à gaz). Prends ce bidon d'essence",
    "从你醒来失去知觉的房间（煤气室）拿走煤气罐。"
}};

// start generator
inline constexpr Msg kStartGenerator{{
    "Go to the generator room and fill the generator with gasoline. Then start the generator.",
    "Jeneratör odasına git ve jeneratörü benzinle doldur. Sonra jeneratörü çalıştır.",
    "Идите в генераторную и заправьте генератор бензином. Затем запустите генератор.",
    "Ve a la sala del generador y llénalo con gasolina. Luego encienda el generador.",
    "Gehen Sie in den Generatorraum, füllen Sie den Generator mit Benzin und starten Sie den Generator.",
    "Allez dans la salle du générateur, remplissez le générateur d’essence et démarrez le générateur.",
    "前往发电机房。然后给发电机加满汽油并启动发电机。"
}};

// leave basement
inline constexpr Msg kLeaveBasement{{
    "Get out of the basement",
    "Bodrumdan çık",
    "Выйти из подвала",
    "Sal del sótano",
    "Raus aus dem Keller",
    "Sortez du sous-sol",
    "走出地下室"
}};

// men's locker room
inline constexpr Msg kMensLockerRoom{{
    "There is a Men's locker room in Block B, enter the locker room with the key in your hand.",
    "B Bloğunun içinde Erkek soyunma odası var, elindeki anahtar ile soyunma odasına gir",
    "В блоке Б есть мужская раздевалка, войдите в раздевалку с ключом.",
    "Hay un vestuario de hombres en el Bloque B, ingrese al vestuario con la llave.",
    "In Block B gibt es einen Umkleideraum für Männer. Betreten Sie den Umkleideraum mit dem Schlüssel.",
    "Il y a un vestiaire pour hommes dans le bloc B, entrez dans le vestiaire avec la clé.",
    "B座内设有男士更衣室。进入房间"
}};

// go to Block B
inline constexpr Msg kGoToBlockB{{
    "Go to Block B inside the school",
    "Okulun içinde ki B Bloğuna git",
    "Идите в блок B внутри школы.",
    "Ve al bloque B dentro de la escuela.",
    "Gehen Sie zu Block B in der Schule",
    "Allez au bloc B à l'intérieur de l'école",
    "前往学校内的B座"
}};

// key card
inline constexpr Msg kKeyCard{{
    "Inside the Men's locker room in Block B is the Key Card used to go upstairs. take it",
    "B Bloğundaki Erkekler soyunma odasının içinde Üst kata gitmek için kullanılan Key Kartı var. onu al",
    "В мужской раздевалке в блоке B находится ключ-карта, используемая для подъема наверх. возьми это",
    "Dentro del vestuario de hombres en el Bloque B se encuentra la tarjeta de acceso que se usa para la puerta del piso superior. tómalo",
    "Im Herrenumkleideraum in Block B befindet sich die Schlüsselkarte, die für die Tür zum Obergeschoss verwendet wird. Nimm es",
    "À l'intérieur du vestiaire des hommes du bloc B se trouve la carte-clé utilisée pour la porte de l'étage supérieur. prends-le",
    "B座男更衣室内有用于上层门的钥匙卡。拿去"
}};

// stairs
inline constexpr Msg kStairs{{
    "Go up the stairs and use the key card in your hand to go upstairs.",
    "Merdivenlerden yukarı çık elindeki key cartı kullanarak ile üst kata geç",
    "Поднимитесь по лестнице и используйте ключ-карту в руке, чтобы подняться наверх.",
    "Ve al segundo piso usando la tarjeta de acceso que tienes en la mano.",
    "Gehen Sie mit der Schlüsselkarte in Ihrer Hand in den 2. Stock.",
    "Rendez-vous au 2ème étage en utilisant la carte-clé en main.",
    "使用手中的钥匙卡前往二楼。"
}};

// go to Block A
inline constexpr Msg kGoToBlockA{{
    "Go to Block A inside the school",
    "Okulun içindeki Blok A'ya git",
    "Идите в блок А внутри школы.",
    "Ve al Bloque A dentro de la escuela.",
    "Gehen Sie zu Block A in der Schule",
    "Allez au bloc A à l'intérieur de l'école",
    "前往学校内的A座"
}};

// cupboard key
inline constexpr Msg kCupboardKey{{
    "Take the key from the cupboard and open the door of the principal's office with that key.",
    "Dolaptaki Anahtarı al ve müdür odasının kapısını o anahtar ile aç",
    "Возьмите ключ из шкафа и откройте этим ключом дверь кабинета директора.",
    "Toma la llave del armario y abre la puerta de la oficina del director con esa llave.",
    "Nehmen Sie den Schlüssel aus dem Schrank und öffnen Sie damit die Tür zum Büro des Direktors.",
    "Prenez la clé du placard et ouvrez la porte du bureau du directeur avec cette clé.",
    "从柜子里拿出钥匙，用那把钥匙打开校长办公室的门。"
}};

// library key
inline constexpr Msg kLibraryKey{{
    "There is a key to the library in the principal's office. Take the key and enter the library",
    "Müdür odasında kütüphanenin anahtarı var. Anahtarı al ve kütüphaneye gir",
    "В кабинете директора есть ключ от библиотеки. Возьмите ключ и войдите в библиотеку.",
    "Hay una llave de la biblioteca en la oficina del director. Toma la llave y entra a la biblioteca.",
    "Im Büro des Schulleiters befindet sich ein Schlüssel zur Bibliothek. Nimm den Schlüssel und betritt die Bibliothek",
    "Il y a une clé de la bibliothèque dans le bureau du directeur. Prenez la clé et entrez dans la bibliothèque",
    "校长办公室里有图书馆的钥匙。拿钥匙进入图书馆"
}};

// secret button
inline constexpr Msg kSecretButton{{
    "In the opened secret compartment, there is a button that will activate the stairs leading to the School's attic. Press it.",
    "Açılan gizli bölmede, Okulun çatı katına giden merdivenleri aktif hale getirecek bir tuş var. Ona bas.",
    "В открывшемся секретном отсеке есть кнопка, которая активирует лестницу, ведущую на чердак Школы. Нажми.",
    "En el compartimento secreto abierto hay un botón que activará las escaleras que conducen al ático de la escuela. Presionalo.",
    "Im geöffneten Geheimfach befindet sich ein Knopf, der die Treppe zum Dachboden der Schule aktiviert. Drück es.",
    "Dans le compartiment secret ouvert, se trouve un bouton qui activera les escaliers menant au grenier de l'École. Appuie.",
    "在打开的秘密隔间中，有一个按钮可以激活通往学校阁楼的楼梯。按下。"
}};

// attic stairs
inline constexpr Msg kAtticStairs{{
    "Go up to the attic of the School with the stairs that open.",
    "Açılan merdivenlerle Okulun çatı katına çıkın.",
    "Поднимитесь на чердак Школы по открывшейся лестнице.",
    "Sube al ático de la Escuela con las escaleras que se abren.",
    "Gehen Sie über die Treppe, die sich öffnen lässt, zum Dachboden der Schule.",
    "Montez au grenier de l'Ecole avec les escaliers qui s'ouvrent.",
    "使用打开的楼梯前往学校的阁楼。"
}};

// desk button
inline constexpr Msg kDeskButton{{
    "There's a button under the library advice desk, press it, a secret compartment will open.",
    "Kütüphanenin danışma masasının altında bir düğme var ona bas, Gizli bir bölme açılacak",
    "Под информационной стойкой библиотеки есть кнопка, нажмите ее, откроется секретное отделение.",
    "Hay un botón debajo del mostrador de asesoramiento de la biblioteca, presiónelo y se abrirá un compartimento secreto.",
    "Unter dem Informationsschalter der Bibliothek befindet sich ein Knopf. Wenn Sie ihn drücken, öffnet sich ein Geheimfach.",
    "Il y a un bouton sous le bureau d'information de la bibliothèque, appuyez dessus, un compartiment secret s'ouvrira.",
    "图书馆咨询台下面有一个按钮，按下去，一个密室就会打开。"
}};

// locker code
inline constexpr Msg kLockerCode{{
    "Password; 2749",
    "Şifre; 2749",
    "Пароль; 2749",
    "Contraseña; 2749",
    "Passwort; 2749",
    "Mot de passe; 2749",
    "密码;第2749章"
}};

// note password
inline constexpr Msg kNotePassword{{
    "Use the password on the note to open the locker.",
    "Nottaki şifreyi kilitli dolabı açmak için kullan.",
    "Используйте пароль в записке, чтобы открыть шкафчик.",
    "Utilice la contraseña de la nota para abrir el casillero.",
    "Verwenden Sie das Passwort auf dem Zettel, um das Schließfach zu öffnen",
    "Utilisez le mot de passe sur la note pour ouvrir le casier",
    "使用纸条上的密码打开储物柜"
}};

// terrace note
inline constexpr Msg kTerraceNote{{
    "There is a terrace opposite the library, and there is a note inside the terrace. Solve the code on that note and open the locked cabinet.",
    "Kütüphanenin karşısında bir teras var, terasın içinde de bir not var, o notdaki şifreyi çözüp kilitli olan dolabı aç",
    "Напротив библиотеки есть терраса, а внутри террасы есть записка. Разгадайте код этой записки и откройте запертый шкаф.",
    "Hay una terraza frente a la biblioteca y hay una nota dentro de la terraza. Resuelve el código de esa nota y abre el gabinete cerrado.",
    "Gegenüber der Bibliothek befindet sich eine Terrasse. Auf der Terrasse befindet sich ein Zettel. Lösen Sie den Code auf diesem Zettel und öffnen Sie den verschlossenen Schrank.",
    "Il y a une terrasse en face de la bibliothèque et il y a une note à l'intérieur de la terrasse. Résolvez le code sur cette note et ouvrez l'armoire verrouillée.",
    "图书馆对面有一个露台，露台里面有一张纸条，解开纸条上的密码，打开上锁的柜子。"
}};

// find Jane
inline constexpr Msg kFindJane{{
    "Find your daughter Jane.",
    "Kızın Jane'i bul. ",
    "Найдите свою дочь Джейн.",
    "Encuentra a tu hija Jane.",
    "Finden Sie Ihre Tochter Jane.",
    "Trouvez votre fille Jane.",
    "找到你的女儿简。"
}};

// Every objective, for checks over the whole table.
inline constexpr std::array<const Msg*, 40> kAll{
    &kSitOnChair, &kAnswerPhone, &kLeaveHome, &kTeapotToTable, &kBackDoor, &kBackDoorCode, &kJanitorKey,
    &kGeographyKeyAndTape, &kTapeAgain, &kFrontDoor, &kCarlsPassword, &kBasementKey, &kFollowCarl, &kBlockBCode,
    &kCorpseKey, &kBasementDoor, &kSecondCompartment, &kGoToBasement, &kLockerRoomKey, &kVentCorridor,
    &kEmptyGasCan, &kFillGasCan, &kTakeGasCan, &kStartGenerator, &kLeaveBasement, &kMensLockerRoom, &kGoToBlockB,
    &kKeyCard, &kStairs, &kGoToBlockA, &kCupboardKey, &kLibraryKey, &kSecretButton, &kAtticStairs, &kDeskButton,
    &kLockerCode, &kNotePassword, &kTerraceNote, &kFindJane, &kVentShaft};

}  // namespace nl::HintText
