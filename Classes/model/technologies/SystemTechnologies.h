#pragma once

#include "model/resources/DataPrice.h"
#include "model/technologies/DataTechnology.h"

namespace zr {

class RequestTechnologyResearchInstant;

class ModelTechnology : public Object {
public:
    const DataTechnology* data = nullptr;
    int level = 0;
    /// Above 0 while the next level is being researched.
    int start_production_time = 0;

    ZR_CLASS(ModelTechnology, Object, data, level, start_production_time);
};

/// A player's research, which runs for one technology at a time. One without an entry throws std::out_of_range.
class SystemTechnologies : public Object {
public:
    std::map<std::string, IntrusivePtr<ModelTechnology>> technologies;

    void initialize(ModelUser* user);

    /// The sum of all levels.
    int get_technology_tree_level() const;
    bool has_any_researching_techonology() const;
    bool is_researching(const DataTechnology* technology) const;
    /// Of the next level; 0 and an empty price past the end of the tier's lists.
    int get_research_duration(const DataTechnology* technology) const;
    DataPrice get_cost_next_level(const DataTechnology* technology) const;
    /// Negative once the time is over.
    int get_research_time_left(const DataTechnology* technology, int now) const;

    /// A level is left and the technology's conditions hold.
    bool can_research_by_conditions(const ModelUser* user, const DataTechnology* technology) const;
    bool can_research(const ModelUser* user, const DataTechnology* technology, int now) const;
    /// Beside a running research, gems buy another technology's level at once.
    bool can_instant_research(const ModelUser* user, const DataTechnology* technology) const;
    bool can_boost(const ModelUser* user, const DataTechnology* technology, int now) const;

    void run_research(ModelUser* user, const DataTechnology* technology, int now);
    void boost(ModelUser* user, const DataTechnology* technology, int now);
    void instant_research(ModelUser* user, const RequestTechnologyResearchInstant* request);
    void update_timers(ModelUser* user, int now);

    /// What the researched levels add. Only the second heeds the filters.
    float get_technology_upgraded_parameter(UpgradedTechnologyParameter parameter) const;
    float get_technology_upgraded_unit_parameter(UpgradedTechnologyParameter parameter, const DataUnit* unit) const;

    void push_changes(ModelUser* user, ModelTechnology* model);

    ZR_CLASS(SystemTechnologies, Object, technologies);

private:
    ModelTechnology& model_of(const DataTechnology* technology) const;
    void complete_level(ModelUser* user, ModelTechnology& model);
};

} // namespace zr
