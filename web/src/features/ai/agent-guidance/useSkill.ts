// A skill's grade with its runs, and the grade of its current draft.
import { graphql } from 'relay-runtime';

export const useSkillGradeFields = graphql`
  fragment useSkillGradeFields on SkillGrade {
    skillId
    skillTitle
    skillVersionId
    version
    draft
    publishedVersionId
    score
    writtenScore
    confidence
    health
    needsImprovement
    runCount
    excludedRuns
    axes {
      axis
      kind
      score
    }
    weakestAxes
    writtenCouldBeClearer
    runs {
      id
      workstreamId
      trigger
      outcome
      excluded
      problem
      score
      ranAt
      tools
    }
  }
`;

export const useSkillGradeQuery = graphql`
  query useSkillGradeQuery($skillId: ID!) {
    skillGrade(skillId: $skillId) {
      ...useSkillGradeFields @relay(mask: false)
    }
  }
`;

export const useSkillDraftGradeMutation = graphql`
  mutation useSkillDraftGradeMutation($skillId: ID!, $replay: Boolean!) {
    gradeSkillDraft(skillId: $skillId, replay: $replay) {
      ...useSkillGradeFields @relay(mask: false)
    }
  }
`;
