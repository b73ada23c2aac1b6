// The new-bot page: bots are made by the member's AI coder, so the page
// hands over the prompt for this tarvel (naming a skill when the address
// gives one).
import { useSearchParams } from 'react-router';
import { Button, toast } from '@ground/kit/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { newBotPrompt } from './prompt.ts';
import './bots.css';

export function TarvelNewBotRoute() {
  const route = useTarvelRoute();
  const [search] = useSearchParams();
  const prompt = newBotPrompt({ id: route.tarvel.id, name: route.tarvel.name }, search.get('skill'));
  const copy = () => {
    const written = navigator.clipboard ? navigator.clipboard.writeText(prompt) : Promise.reject(new Error('Copying is not available'));
    written.then(
      () => toast.success('Bot prompt copied'),
      () => toast.error('Couldn’t copy the prompt'),
    );
  };
  return (
    <section className="bots-new" aria-labelledby="new-bot-heading">
      <h1 id="new-bot-heading">New bot</h1>
      <h2>Create a bot with your AI coder</h2>
      <pre className="bots-prompt" aria-label="Bot prompt">
        {prompt}
      </pre>
      <div>
        <Button onClick={copy}>Copy bot prompt</Button>
      </div>
    </section>
  );
}
