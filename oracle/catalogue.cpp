// SPDX-License-Identifier: GPL-3.0-or-later
#include "oracle/catalogue.h"

namespace oracle {

const std::array<FigureEntry, kFigureCount> kFigureCatalogue{{
    {"1111", "Figura: Caminho",
     "Calma, não espere resolver tudo agora. Sua pergunta ainda não pode ser respondida "
     "com um sim ou com um não, pois a figura que surgiu é o Caminho, uma estrada que se "
     "percorre passo a passo, sem atalhos. Notícias, boas ou más, podem chegar em breve: "
     "uma separação ou um encontro, uma viagem, a volta de alguém que você ama. O Caminho "
     "indica libertação e movimento, mas não tenha pressa; deixe que cada passo lhe mostre "
     "o próximo."},
    {"2111", "Figura: Ascenção",
     "A previsão é de tempo bom na sua vida amorosa. O período de incerteza já ficou para "
     "trás e, daqui em diante, as coisas vão melhorar mais a cada dia. Seus sentimentos são "
     "nobres e sinceros, e é justamente essa pureza que abre as portas para o que você "
     "deseja. Siga sempre a sua intuição: ela sabe o caminho antes mesmo que a razão o "
     "encontre. Uma fase boa começa agora, cheia de carinho, de cumplicidade e de esperança. "
     "A resposta à sua pergunta é sim."},
    {"1211", "Figura: Doçura",
     "Você anda muito atraente e feminina. Os homens percebem o seu encanto e se aproximam, "
     "seduzidos pela delicadeza que você transmite sem nenhum esforço. A ligação que existe "
     "hoje na sua vida vai crescer de forma suave e romântica, feita de gestos gentis e de "
     "conversas longas, e não de forma cega, como a paixão que tudo consome. Aproveite essa "
     "calma, que é tão rara e preciosa. Cuide de você, do seu corpo e do seu coração, e deixe "
     "o amor amadurecer no seu tempo."},
    {"2211", "Figura: Felicidade",
     "Você tirou a sorte grande! A figura da Felicidade anuncia que as coisas vão se resolver "
     "a seu favor, talvez de um modo ainda melhor do que você imagina. O sucesso está ao seu "
     "alcance, desde que você aja de acordo com os seus desejos e não fique parada, esperando "
     "que tudo aconteça sozinho. Diga o que sente, dê o primeiro passo, faça o convite. Um "
     "relacionamento que começa agora promete ser feliz e duradouro, construído sobre alegria "
     "e confiança mútua."},
    {"2222", "Figura: Povo",
     "Situação movimentada e bastante confusa. Há muita gente ao seu redor, muitas vozes e "
     "muitas opiniões, e o rumo que tudo vai tomar ainda está em aberto. Antes de tudo, "
     "procure entender o que você mesma sente, sem pressa e com honestidade. Afaste-se dos "
     "relacionamentos que não lhe fazem bem, por mais difícil que isso seja. Não seja ingênua "
     "nem se deixe levar pelo que os outros dizem ou querem para você. No meio dessa "
     "multidão, não se perca: lembre-se sempre de quem você é."},
    {"1112", "Figura: Queda",
     "As coisas não estão bem, e você provavelmente já sente isso. Algo está prestes a "
     "terminar na sua vida amorosa, e o melhor a fazer é aceitar esse fim em vez de lutar "
     "contra ele. Fique atenta às intrigas, à inveja, às mentiras e aos ciúmes que rondam "
     "você neste momento, venham de onde vierem. Na hora de decidir, seja honesta com os "
     "outros e, sobretudo, consigo mesma. O que hoje desmorona abre espaço para um tempo "
     "novo, mais verdadeiro, mais sereno e mais leve."},
    {"1121", "Figura: Força",
     "O momento é de luta, e a tensão está no ar. Nada virá de graça, mas você tem mais "
     "força do que imagina. Os obstáculos existem para ser vencidos. Com coragem e com "
     "ousadia, suas conquistas no amor estão ao alcance das mãos: não tenha medo de "
     "mostrar o que quer e de ir atrás. Cuidado, porém, com o egoísmo e o ciúme, que podem "
     "pôr tudo a perder num instante. Você precisa de liberdade e de algum tempo sozinha "
     "para recuperar o fôlego, e não há nada de errado nisso."},
    {"1122", "Figura: Aventura",
     "Pode ficar feliz que sua resposta é positica. Um encontro alegre está bem próximo, e "
     "ele pode trazer emoção, risadas e aquele friozinho na barriga que você andava "
     "esperando. Saiba, no entanto, que a Aventura é uma figura de sucesso passageiro: o que "
     "vem rápido costuma ir embora com a mesma rapidez. Isso não tira o valor do que você vai "
     "viver, pelo contrário. Aproveite os bons momentos enquanto durarem, sem se preocupar "
     "com o futuro nem fazer planos demais."},
    {"2212", "Figura: Branco",
     "Essa figura correesponde às relações puras, feitas de amizade e de carinho sincero. "
     "O laço que você tem em mente é mais espiritual do que passional, e é justamente isso "
     "que o torna tão bonito e tão raro. Por enquanto, o melhor é deixar as coisas como "
     "estão. Se você tentar forçar a situação, exigindo mais do que o outro pode dar, "
     "acabará destruindo a paz que existe entre vocês. Tenha paciência e confie: mudanças "
     "para melhor podem surgir a qualquer instante."},
    {"1222", "Figura: Alegria",
     "Não pense nas coisas ruins que passaram. Elas já cumpriram o papel que tinham e não "
     "cabem na sua vida. Você vive um momento excelente, cheio de otimismo, saúde e bom "
     "humor, e as pessoas que a cercam percebem essa sua luz. O que você começar agora tem "
     "tudo para dar certo, então confie plenamente nas suas iniciativas e ouse um pouco mais. "
     "Um período de felicidade no amor está começando, e você merece cada instante dele. "
     "Sorria, pois a vida está sorrindo para você."},
    {"2121", "Figura: Fortuna",
     "Os seus progressos são rápidos, e isso já se nota em todas as áreas da sua vida. Você "
     "tem feito mais amigos, e as suas emoções estão mais maduras e serenas do que antes. A "
     "Fortuna promete ganhos materiais, mas também uma consciência mais elevada de si mesma e "
     "do que realmente importa. Novas amizades e novos amores podem surgir pelo caminho, "
     "trazendo alegrias. Você entra numa fase de enriquecimento, por dentro e por fora: "
     "aproveite cada conquista."},
    {"2112", "Figura: Encontro",
     "A solidão está longe de você. Abra a sua casa para os amigos, receba visitas, converse "
     "e deixe a alegria circular. Com o seu \"príncipe\", podem vir momentos felizes ou "
     "algumas brigas, mas uma coisa é certa: a relação está viva e pulsando forte. As "
     "diferenças entre vocês, em vez de afastá-los, vão se acomodando numa linda harmonia. "
     "Este é um bom momento para pensar num projeto a dois, algo que vocês possam construir "
     "juntos, passo a passo, com carinho."},
    {"2122", "Figura: Vermelho",
     "O sentimentos que você vem contendo há tanto tempo estão prestes a explodir. Você "
     "engoliu palavras, disfarçou mágoas e fingiu que nada a incomodava, mas todo coração "
     "tem limites. Uma tempestade se aproxima da sua vida amorosa, e ela não vai pedir "
     "licença. Não tente segurá-la: deixe as suas emoções saírem, diga tudo o que sente e "
     "não fuja do conflito quando ele chegar. Às vezes é preciso pôr tudo abaixo para "
     "poder começar de novo, desta vez sobre bases bem mais firmes."},
    {"2221", "Figura: Tristeza",
     "Não. Você anda melancólica e a atmosfera à sua volta está pesada. Desta vez, o que você "
     "deseja não vai dar certo, e é melhor saber disso agora do que insistir. Você escolheu "
     "um caminho que não era o mais adequado e se deixou iludir por falsas esperanças, "
     "acreditando apenas no que queria ouvir. Isso não faz de você uma pessoa tola, apenas "
     "alguém que ama. Não se desespere. A tristeza tem o seu próprio tempo e vai passar, como "
     "passam as chuvas, deixando a terra pronta para florescer."},
    {"1212", "Figura: Perda",
     "É difícil encarar isso, mas o rapaz em quem você pensa está se afastando, e uma "
     "separação é bastante provável. Não adianta correr atrás dele nem fingir que não "
     "percebe: a distância já está aí. Por mais dolorosa que seja, essa perda pode mudar a "
     "sua maneira de ver a vida e o amor, e para melhor. Você vai descobrir em si forças "
     "que nem sabia ter. Depois disso, o caminho estará livre para recomeçar, seja com "
     "ele, seja com outra pessoa que chegue no momento certo."},
    {"1221", "Figura: Solidão",
     "O momento não está propício para paixões nem para laços profundos. Você pode passar "
     "algum tempo sozinha, e essa solidão, por mais que doa, será fruto, sobretudo, de suas "
     "próprias atitudes. Em vez de culpar os outros, descubra onde errou. Talvez tenha havido "
     "egoísmo demais, exigências demais, pouco espaço para o outro ser quem é. Use este "
     "período para se conhecer melhor e aprender a viver com mais leveza. O amor volta quando "
     "encontra o coração aberto."},
}};

} // namespace oracle
