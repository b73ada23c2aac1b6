export { AgentGuidanceRoute } from './stand-ins.tsx';
