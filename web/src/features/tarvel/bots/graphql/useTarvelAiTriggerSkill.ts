// One bot with the skill it runs and that skill's grade, and moving a bot
// that runs its own prompt to a skill.
import { graphql } from 'relay-runtime';

export const useTarvelAiTriggerSkillQuery = graphql`
  query useTarvelAiTriggerSkillQuery($id: ID!) {
    tarvelAiTrigger(id: $id) {
      ...useTarvelAiTriggersFields @relay(mask: false)
      skill {
        skillId
        title
        viewerCanOpen
        grade {
          health
          score
          runCount
          excludedRuns
        }
      }
    }
  }
`;

export const useTarvelAiTriggerSkillMoveMutation = graphql`
  mutation useTarvelAiTriggerSkillMoveMutation($id: ID!) {
    moveTarvelAiTriggerToSkill(id: $id) {
      draftSkillMade
      trigger {
        ...useTarvelAiTriggersFields @relay(mask: false)
      }
    }
  }
`;
