export { TarvelNewBotRoute, TarvelBotDetailRoute } from './stand-ins.tsx';
