// The AI connection routes belong to the AI set-up; navigation hands them on
// so that its callers keep one door.
export {
  AI_CLIENTS,
  aiConnectionRoute,
  aiProviderOf,
  connectAiDeepLink,
  connectAiRoute,
  connectToolRoute,
  lookupAiClient,
  providerOfTool,
  type AiClient,
  type AiProvider,
} from '@features/ai/setup/clients.ts';
